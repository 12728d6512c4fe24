/*
 * Subscribes to the game's static events and turns them into lines of JSON on a stream. The
 * handlers gather an event's fields and hand them to write(), which first lets out a kick still
 * waiting for its velocity, then passes its own line to writeAt() to be formatted and flushed. The
 * waiting kick is state shared by the shoot and new-turn handlers, the runner's call before each
 * frame and the destructor. Since the handlers hold this, the destructor unsubscribes them before
 * the members go.
 */
#include "app/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>

#include "app/OutputPaths.h"
#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/ShootRecord.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"
#include "shell/ShareClick.h"
#include "shell/ZoltAdManager.h"
#include "tournament/Constants.h"
#include "tournament/MainManager.h"

namespace {

// Four decimals; a value that rounds to zero is written 0, never -0.0.
double rounded(double v) {
    // For example 1.23456 becomes 12345.6, rounds to 12346 and comes back as 1.2346; -0.00003
    // rounds to -0.0, which compares equal to 0.0 and so is replaced on the next line.
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
}

nlohmann::ordered_json vec3(const vx::Vec3& v) { return Trace::vec(v.x, v.y, v.z); }

// Teams by their English names, whatever the language of the tournament.
std::string teamName(const Types::Team* t) { return t ? Constants::Teams_en[t->idx] : std::string(); }

nlohmann::ordered_json groupTeams(const Types::Group& g) {
    return {teamName(g.team1), teamName(g.team2), teamName(g.team3), teamName(g.team4)};
}

// Null while there is no Shoot, so callers test it before use; ballPosition() then gives a JSON
// null.
const Shoot* ball() { return Shoot::share; }

// Slower than this the ball is still settling on its spot, m/s: every kick leaves at 18 m/s or more.
constexpr float kLeftSpeed = 1.0f;
// False without a ball too, so a true result also tells beforeFrame() that ball() can be
// dereferenced.
bool ballHasLeft() { return ball() && glm::length(ball()->ballVelocity()) >= kLeftSpeed; }

nlohmann::ordered_json ballPosition() { return ball() ? vec3(ball()->ballPosition()) : nlohmann::ordered_json(); }

// Keeps the event by reference and the token by value in the undo function, so the event has to
// outlive the trace; the static events passed here do.
template <class E, class F>
void listen(E& event, F handler, std::vector<std::function<void()>>& unsubscribe) {
    const auto token = event.add(std::move(handler));
    unsubscribe.push_back([&event, token] { event.remove(token); });
}

}  // namespace

Trace::Trace(std::ostream& out, std::string name) : _name(std::move(name)), _out(&out) {
    listen(
        Shoot::EventShoot,
        [this] {
            // The computer's kick is raised with the ball at rest and given its velocity by the first
            // guidance step: that line waits until the ball moves.
            if (ball() && !ballHasLeft()) {
                // Keeps the time and place of the kick itself: one raised at 1.25 whose ball first
                // moves at 1.27 is still written with t 1.25. beforeFrame() adds vel after pos,
                // giving the same field order as a kick written at once.
                _pendingShoot = Pending{vx::Runtime::exists() ? vx::Time::time() : 0.0, {{"pos", ballPosition()}}};
                return;
            }
            nlohmann::ordered_json f = {{"pos", ballPosition()}};
            if (ball()) f["vel"] = vec3(ball()->ballVelocity());
            write("shoot", f);
        },
        _unsubscribe);
    listen(
        Shoot::EventDidPrepareNewTurn,
        [this] {
            // Has to come before write(), whose call to beforeFrame() could otherwise still write
            // the old kick.
            _pendingShoot.reset();  // a kick that never left
            write("place", {{"pos", ballPosition()}, {"speed", rounded(ball() ? ball()->zVelocity() : 0.0f)}});
        },
        _unsubscribe);
    // Contacts with the named parts of the match (posts, net, players); the ground stays quiet.
    listen(
        Shoot::EventOnCollisionEnter,
        [this](const vx::Collision& c) {
            if (c.tag == "Untagged") return;
            const double step = vx::Runtime::exists() ? vx::Runtime::current().time().fixedTime : 0.0;
            if (step != _contactStep) _contactTags.clear();
            _contactStep = step;
            // insert() reports false for a tag already in the set, so several contacts with one
            // tag in the same physics step give a single line; a new fixedTime empties the set and
            // the tag counts again.
            if (!_contactTags.insert(c.tag).second) return;
            write("contact", {{"tag", c.tag}, {"pos", ballPosition()}});
        },
        _unsubscribe);
    listen(Shoot::EventSwipeBelowGoal, [this] { write("swipe_cue"); }, _unsubscribe);
    listen(
        GoalKeeper::EventDive,
        [this](const std::string& state, float startTime) {
            write("dive", {{"state", state}, {"startTime", rounded(startTime)}});
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventTurnPrepared,
        [this](int count) {
            // Counts start with the player: 0 is the player's kick, 1 the computer's, 2 the
            // player's again.
            write("turn", {{"count", count}, {"kicker", count % 2 == 0 ? "player" : "computer"}, {"pos", ballPosition()}});
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventMatchEnd,
        [this](int me, int ai) {
            const char* result = me > ai ? "win" : me < ai ? "lost" : "draw";
            // Two kicks make a turn, so a _count of 10 gives 5, and an odd kick left over is
            // dropped by the integer division.
            const int turns = SimpleMatchLogic::share ? SimpleMatchLogic::share->_count / 2 : 0;
            write("duel_end", {{"me", me}, {"ai", ai}, {"result", result}, {"turns", turns}});
        },
        _unsubscribe);
    listen(
        GoalDetermine::EventFinishShoot,
        [this](bool isGoal, Area area) {
            write("finish", {{"goal", isGoal}, {"area", areaName(area)}, {"pos", ballPosition()}});
        },
        _unsubscribe);
    listen(
        SoundManager::EventPlaySound, [this](SOUND_NAME name) { write("sound", {{"name", soundName(name)}}); },
        _unsubscribe);
    listen(
        SlowMotion::EventSlowMotion, [this](bool on) { write("slowmo", {{"on", on}}); }, _unsubscribe);
    listen(ShootRecord::EventReplay, [this](bool on) { write("replay", {{"on", on}}); }, _unsubscribe);
    listen(
        ZoltAdManager::EventAdShow,
        [this](const std::string& network, const std::string& kind, bool shown) {
            write("ad", {{"network", network}, {"kind", kind}, {"shown", shown}});
        },
        _unsubscribe);
    listen(
        ShareClick::EventShare, [this](const std::string& text) { write("share", {{"text", text}}); }, _unsubscribe);

    // The tournament: the draw, every recorded result, the tables, the rounds and the end.
    listen(
        MainManager::EventDraw,
        [this](const std::vector<Types::Group>& groups) {
            // Made an array explicitly so that an empty list is written as [] and not as null.
            nlohmann::ordered_json all = nlohmann::ordered_json::array();
            for (const Types::Group& g : groups) all.push_back(groupTeams(g));
            write("draw", {{"groups", all}});
        },
        _unsubscribe);
    listen(
        MainManager::EventMatchScore,
        [this](MainManager::GameState stage, const Types::Match& m, bool mine) {
            write("match", {{"stage", MainManager::stateName(stage)},
                            {"group", m.group},
                            {"team1", teamName(m.team1)},
                            {"team2", teamName(m.team2)},
                            {"g1", m.team1_goal},
                            {"g2", m.team2_goal},
                            {"mine", mine}});
        },
        _unsubscribe);
    listen(
        MainManager::EventSortGroup,
        [this](int group, const Types::Group& g) {
            write("table", {{"group", group}, {"teams", groupTeams(g)}});
        },
        _unsubscribe);
    listen(
        MainManager::EventRound,
        [this](MainManager::GameState stage, const std::vector<Types::Match>& matches) {
            nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
            for (const Types::Match& m : matches) pairs.push_back({teamName(m.team1), teamName(m.team2)});
            write("round", {{"stage", MainManager::stateName(stage)}, {"matches", pairs}});
        },
        _unsubscribe);
    listen(
        MainManager::EventGameOver,
        [this](const Types::Team* team, bool won, std::int64_t score, std::int64_t best) {
            write("tournament_end", {{"team", teamName(team)}, {"won", won}, {"score", score}, {"best", best}});
        },
        _unsubscribe);
}

std::unique_ptr<Trace> Trace::open(const std::string& path, std::string& error) {
    // Standard output is not owned: _file stays null and the stream is left open afterwards.
    if (path == "-") return std::make_unique<Trace>(std::cout, "standard output");
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        error = "cannot write the trace to '" + path + "': " + whyNotWritten(path);
        return nullptr;
    }
    auto trace = std::make_unique<Trace>(*file, "'" + path + "'");
    // Moving the pointer does not move the stream, so the reference the constructor took from
    // *file stays valid.
    trace->_file = std::move(file);
    return trace;
}

Trace::~Trace() {
    // A kick whose ball has moved since the last frame still gets its line; one whose ball is at
    // rest is dropped.
    beforeFrame();
    for (auto& u : _unsubscribe) u();
    _out->flush();
}

void Trace::beforeFrame() {
    if (!_pendingShoot || !ballHasLeft()) return;
    Pending kick = std::move(*_pendingShoot);
    _pendingShoot.reset();
    kick.fields["vel"] = vec3(ball()->ballVelocity());
    // Goes to writeAt() because write() would stamp the present time. Lines written while the kick
    // waited stand before it, so t can step back slightly from one line to the next.
    writeAt(kick.t, "shoot", kick.fields);
}

void Trace::write(std::string_view event, const nlohmann::ordered_json& fields) {
    beforeFrame();  // a kick that has left goes before what followed it
    writeAt(vx::Runtime::exists() ? vx::Time::time() : 0.0, event, fields);
}

void Trace::writeAt(double t, std::string_view event, const nlohmann::ordered_json& fields) {
    // ordered_json keeps insertion order, so t and event lead the line; a field with either name
    // would overwrite the value in place.
    nlohmann::ordered_json line;
    line["t"] = rounded(t);
    line["event"] = event;
    for (auto& [k, v] : fields.items()) line[k] = v;
    // After the first failure nothing more is tried, which also keeps the first reason in
    // _failure.
    if (failed()) return;
    // Cleared so that a reason reported below comes from this write and not from an earlier call;
    // if it stays 0 the message gives no reason.
    errno = 0;
    *_out << line.dump() << '\n';
    // Flushing line by line makes a full disk show at the line it hit, and leaves finished lines
    // in the file if the game crashes.
    _out->flush();
    if (!*_out)
        _failure = "the trace could not be written to " + _name + (errno ? std::string(": ") + std::strerror(errno) : "");
}

nlohmann::ordered_json Trace::vec(float x, float y, float z) { return {rounded(x), rounded(y), rounded(z)}; }
