#include "app/Trace.h"

#include <cmath>
#include <iostream>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Four decimals; a value that rounds to zero is written 0, never -0.0.
double rounded(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
}

nlohmann::ordered_json vec3(const vx::Vec3& v) { return Trace::vec(v.x, v.y, v.z); }

nlohmann::ordered_json ballPosition() {
    return Shoot::share ? vec3(Shoot::share->_cachedTrans->position()) : nlohmann::ordered_json();
}

template <class E, class F>
void listen(E& event, F handler, std::vector<std::function<void()>>& unsubscribe) {
    const auto token = event.add(std::move(handler));
    unsubscribe.push_back([&event, token] { event.remove(token); });
}

}  // namespace

Trace::Trace(std::ostream& out) : _out(&out) {
    listen(
        Shoot::EventShoot,
        [this] {
            nlohmann::ordered_json f = {{"pos", ballPosition()}};
            if (Shoot::share && Shoot::share->_ball) f["vel"] = vec3(Shoot::share->_ball->velocity());
            write("shoot", f);
        },
        _unsubscribe);
    listen(
        Shoot::EventDidPrepareNewTurn,
        [this] {
            write("place",
                  {{"pos", ballPosition()}, {"speed", rounded(Shoot::share ? Shoot::share->_zVelocity : 0.0f)}});
        },
        _unsubscribe);
    // Contacts with the named parts of the match (posts, net, players); the ground stays quiet.
    listen(
        Shoot::EventOnCollisionEnter,
        [this](const vx::Collision& c) {
            if (c.tag == "Untagged") return;
            write("contact", {{"tag", c.tag}, {"pos", ballPosition()}});
        },
        _unsubscribe);
    listen(
        GoalKeeper::EventDive,
        [this](const std::string& state, float startTime) {
            write("dive", {{"state", state}, {"startTime", rounded(startTime)}});
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventTurnPrepared,
        [this](int count) {
            write("turn", {{"count", count}, {"kicker", count % 2 == 0 ? "player" : "computer"}, {"pos", ballPosition()}});
        },
        _unsubscribe);
    listen(
        SimpleMatchLogic::EventMatchEnd,
        [this](int me, int ai) {
            const char* result = me > ai ? "win" : me < ai ? "lost" : "draw";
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
}

std::unique_ptr<Trace> Trace::open(const std::string& path, std::string& error) {
    if (path == "-") return std::make_unique<Trace>(std::cout);
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        error = "cannot write the trace to '" + path + "'";
        return nullptr;
    }
    auto trace = std::make_unique<Trace>(*file);
    trace->_file = std::move(file);
    return trace;
}

Trace::~Trace() {
    for (auto& u : _unsubscribe) u();
    _out->flush();
}

void Trace::write(std::string_view event, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["t"] = rounded(vx::Runtime::exists() ? vx::Time::time() : 0.0);
    line["event"] = event;
    for (auto& [k, v] : fields.items()) line[k] = v;
    *_out << line.dump() << '\n';
    _out->flush();
}

nlohmann::ordered_json Trace::vec(float x, float y, float z) { return {rounded(x), rounded(y), rounded(z)}; }
