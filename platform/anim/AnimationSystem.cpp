/*
 * Holds unowned pointers to the animators and steps them in the order they were added. Animators
 * register themselves in awake and leave in onDestroy.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace vx {

void AnimationSystem::add(Animator& animator) {
    // A second add of the same animator is ignored; listed twice, it would play at double speed.
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) { std::erase(_animators, &animator); }

void AnimationSystem::animate(float dt) {
    // By index: an animation event may create another animator.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        Animator* a = _animators[i];
        if (a->isActiveAndEnabled()) a->step(dt);
    }
}

void AnimationSystem::componentDestroyed(Component& component) {
    if (auto* a = dynamic_cast<Animator*>(&component)) remove(*a);
    for (Animator* a : _animators) {
        a->removeEventHandlers(component);
        a->releaseRootMotion(component);
    }
}

}  // namespace vx
