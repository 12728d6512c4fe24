#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace vx {

TweenSystem::~TweenSystem() {
    // Handles may outlive the runtime; they must find their tween over.
    for (auto& t : _tweens) t->alive = false;
}

Tween TweenSystem::start(TweenState state) {
    state.createdFrame = _runtime.time().frameCount;
    _tweens.push_back(std::make_shared<TweenState>(std::move(state)));
    return Tween(_tweens.back());
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->alive; }));
}

void TweenSystem::animate(float dt) {
    const TimeState& time = _runtime.time();
    // Tweens started by the callbacks below wait for the next frame, like those started this frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState* t = _tweens[i].get();  // stays put while the vector grows
        if (!t->alive || t->createdFrame == time.frameCount) continue;
        if (t->linkedDestroyed()) {
            t->alive = false;
            continue;
        }
        t->advance(t->ignoreTimeScale ? time.unscaledDeltaTime : dt);
    }
    std::erase_if(_tweens, [](const auto& t) { return !t->alive; });
}

void TweenSystem::objectDestroyed(GameObject& object) {
    for (auto& t : _tweens)
        if (std::find(t->linkedObjects.begin(), t->linkedObjects.end(), &object) != t->linkedObjects.end())
            t->alive = false;
}

void TweenSystem::componentDestroyed(Component& component) {
    for (auto& t : _tweens)
        if (std::find(t->linkedComponents.begin(), t->linkedComponents.end(), &component) != t->linkedComponents.end())
            t->alive = false;
}

}  // namespace vx
