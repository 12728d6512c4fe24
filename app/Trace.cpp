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

nlohmann::ordered_json ballPosition() {
    return Shoot::share ? vec3(Shoot::share->_cachedTrans->position()) : nlohmann::ordered_json();
}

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

void Trace::write(std::string_view event, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["t"] = rounded(vx::Runtime::exists() ? vx::Time::time() : 0.0);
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
