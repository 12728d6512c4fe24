#include "app/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/ShootRecord.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"

namespace {

// Four decimals; a value that rounds to zero is written 0, never -0.0.
double rounded(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
}

nlohmann::ordered_json vec3(const vx::Vec3& v) { return Trace::vec(v.x, v.y, v.z); }

const Shoot* ball() { return Shoot::share; }

// Slower than this the ball is still settling on its spot, m/s: every kick leaves at 18 m/s or more.
constexpr float kLeftSpeed = 1.0f;
bool ballHasLeft() { return ball() && glm::length(ball()->ballVelocity()) >= kLeftSpeed; }

nlohmann::ordered_json ballPosition() { return ball() ? vec3(ball()->ballPosition()) : nlohmann::ordered_json(); }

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
            _pendingShoot.reset();  // a kick that never left
            write("place", {{"pos", ballPosition()}, {"speed", rounded(ball() ? ball()->zVelocity() : 0.0f)}});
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
}

std::unique_ptr<Trace> Trace::open(const std::string& path, std::string& error) {
    if (path == "-") return std::make_unique<Trace>(std::cout, "standard output");
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        error = "cannot write the trace to '" + path + "'";
        return nullptr;
    }
    auto trace = std::make_unique<Trace>(*file, "'" + path + "'");
    trace->_file = std::move(file);
    return trace;
}

Trace::~Trace() {
    for (auto& u : _unsubscribe) u();
    _out->flush();
}

void Trace::beforeFrame() {
    if (!_pendingShoot || !ballHasLeft()) return;
    Pending kick = std::move(*_pendingShoot);
    _pendingShoot.reset();
    kick.fields["vel"] = vec3(ball()->ballVelocity());
    writeAt(kick.t, "shoot", kick.fields);
}

void Trace::write(std::string_view event, const nlohmann::ordered_json& fields) {
    writeAt(vx::Runtime::exists() ? vx::Time::time() : 0.0, event, fields);
}

void Trace::writeAt(double t, std::string_view event, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["t"] = rounded(t);
    line["event"] = event;
    for (auto& [k, v] : fields.items()) line[k] = v;
    if (failed()) return;
    errno = 0;
    *_out << line.dump() << '\n';
    _out->flush();
    if (!*_out)
        _failure = "the trace could not be written to " + _name + (errno ? std::string(": ") + std::strerror(errno) : "");
}

nlohmann::ordered_json Trace::vec(float x, float y, float z) { return {rounded(x), rounded(y), rounded(z)}; }
