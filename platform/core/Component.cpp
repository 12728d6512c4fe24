/*
 * Switches a component on and off and passes its timers and routines to the current runtime's
 * scheduler, with the component as their owner. _enabled holds what was asked for, while
 * _enabledCalled records whether onEnable was delivered, so the two hooks stay paired.
 */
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
    // Counted before the early return, since isActiveAndEnabled() depends on the flag even when no
    // hook is due.
    ++s_stateVersion;
    if (!_awoken || _destroyed || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        // Set before the hook runs, so a component that disables itself inside onEnable still gets
        // its onDisable.
        _enabledCalled = true;
        onEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        onDisable();
    }
}

void Component::invoke(const std::string& name, float delay, std::function<void()> call) {
    // A rate of 0 asks for a single call.
    invokeRepeating(name, delay, 0.0f, std::move(call));
}

void Component::invokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call) {
    if (_destroyed) return;
    Runtime::current().scheduler().invoke(*this, name, delay, rate, std::move(call));
}

void Component::cancelInvoke() { Runtime::current().scheduler().cancelInvokes(*this); }

void Component::cancelInvoke(const std::string& name) { Runtime::current().scheduler().cancelInvoke(*this, name); }

bool Component::isInvoking(const std::string& name) const {
    return Runtime::current().scheduler().isInvoking(*this, name);
}

RoutineId Component::startRoutine(Routine routine) {
    // Callers get id 0 when nothing was started.
    if (_destroyed || !_gameObject->activeInHierarchy()) return 0;  // the routine's frame is freed unrun
    return Runtime::current().scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Runtime::current().scheduler().stopRoutine(*this, id); }

void Component::stopAllRoutines() { Runtime::current().scheduler().stopRoutines(*this); }

}  // namespace vx
