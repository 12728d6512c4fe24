#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace vx {

class GameObject;
class Transform;
struct Collision;

// Behaviour attached to a scene object. The runtime calls the hooks below; a disabled component or
// one on a hidden object gets no per-frame or physics-step calls.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return _destroyed; }
    // Every component added, started, enabled, disabled or destroyed anywhere takes the next
    // version, so what depends only on those flags (who gets the per-frame hooks, the widget
    // layout) can be kept while it stays the same.
    static std::uint64_t stateVersion() { return s_stateVersion; }

    // Delayed calls by name, in game time; delivered once per frame after the per-frame hooks.
    void invoke(const std::string& name, float delay, std::function<void()> call);
    void invokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void cancelInvoke();
    void cancelInvoke(const std::string& name);
    bool isInvoking(const std::string& name) const;

    // Runs the routine at once up to its first wait. It ends with this component, and when the
    // object is hidden.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Engine hooks. The empty per-frame and physics-step hooks here tell the runtime that a class
    // has none of its own, so it stops calling them on that component: an override must not call
    // them.
    virtual void awake() {}     // once, when created (after the scene's designer values are set)
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}     // once, before the first frame the component takes part in
    virtual void update() { _hooks &= ~kUpdateHook; }
    virtual void lateUpdate() { _hooks &= ~kLateUpdateHook; }
    virtual void fixedUpdate() { _hooks &= ~kFixedUpdateHook; }
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onAnimatorIK(int /*layer*/) {}
    virtual void onAnimatorMove() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4;
    static inline std::uint64_t s_stateVersion = 1;
    GameObject* _gameObject = nullptr;
    std::uint8_t _hooks = kUpdateHook | kLateUpdateHook | kFixedUpdateHook;  // hooks of its own, as far as known
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;
    bool _finalized = false;      // onDisable/onDestroy delivered at destruction
    bool _enabledCalled = false;  // onEnable delivered and not yet matched by onDisable
};

}  // namespace vx
