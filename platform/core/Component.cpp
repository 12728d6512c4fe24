#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vx {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_awoken || _destroyed || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        onEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        onDisable();
    }
}

void Component::invoke(const std::string& name, float delay, std::function<void()> call) {
    invokeRepeating(name, delay, 0.0f, std::move(call));
}

void Component::invokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call) {
    if (_destroyed) return;
    Runtime& rt = Runtime::current();
    rt._invokes.push_back({this, name, rt._time.time + delay, rate, std::move(call), ++rt._invokeSeq});
}

void Component::cancelInvoke() {
    for (auto& e : Runtime::current()._invokes)
        if (e.owner == this) e.cancelled = true;
}

void Component::cancelInvoke(const std::string& name) {
    for (auto& e : Runtime::current()._invokes)
        if (e.owner == this && e.name == name) e.cancelled = true;
}

bool Component::isInvoking(const std::string& name) const {
    for (const auto& e : Runtime::current()._invokes)
        if (e.owner == this && !e.cancelled && e.name == name) return true;
    return false;
}

RoutineId Component::startRoutine(Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (_destroyed || !_gameObject->activeInHierarchy()) {
        h.destroy();
        return 0;
    }
    Runtime& rt = Runtime::current();
    const RoutineId id = ++rt._nextRoutine;
    rt._routines.push_back({this, h, id});
    rt.resumeAt(rt._routines.size() - 1);  // runs to its first wait now
    return id;
}

void Component::stopRoutine(RoutineId id) {
    for (auto& e : Runtime::current()._routines)
        if (e.owner == this && e.id == id) e.dead = true;
}

void Component::stopAllRoutines() {
    for (auto& e : Runtime::current()._routines)
        if (e.owner == this) e.dead = true;
}

}  // namespace vx
