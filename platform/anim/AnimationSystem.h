#pragma once

#include <vector>

#include "platform/core/Runtime.h"

namespace vx {

class Animator;

// Steps every active, enabled animator once per frame in game time, after the delayed calls and
// routines and before the after-frame hooks.
class AnimationSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Animation;

    explicit AnimationSystem(Runtime&) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    const std::vector<Animator*>& animators() const { return _animators; }

    void animate(float dt) override;
    // Forgets a destroyed animator, and the event handlers and root-motion hooks a destroyed
    // component had on any animator.
    void componentDestroyed(Component& component) override;

private:
    std::vector<Animator*> _animators;
};

}  // namespace vx
