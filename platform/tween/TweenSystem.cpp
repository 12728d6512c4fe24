#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace vx {

TweenSystem::TweenSystem(Runtime& runtime) : _runtime(runtime) {
    constexpr std::size_t kRoom = 32;  // more tweens than a turn of the duel runs at once
    _tweens.reserve(kRoom);
    _spare.reserve(kRoom);
    _held.reserve(kRoom);
}

TweenSystem::~TweenSystem() {
    // Handles may outlive the runtime; they must find their tween over.
    for (auto& t : _tweens) t->alive = false;
}

Tween TweenSystem::start(TweenState state) {
    state.createdFrame = _runtime.time().frameCount;
    if (_spare.empty()) {
        _tweens.push_back(std::make_shared<TweenState>(std::move(state)));
    } else {
        std::shared_ptr<TweenState> t = std::move(_spare.back());
        _spare.pop_back();
        // The lists keep their memory: the new state's own (empty at a start, as a rule) go into it.
        std::vector<Vec3> points = std::move(t->pathPoints);
        std::vector<GameObject*> objects = std::move(t->linkedObjects);
        std::vector<Component*> components = std::move(t->linkedComponents);
        points.assign(state.pathPoints.begin(), state.pathPoints.end());
        objects.assign(state.linkedObjects.begin(), state.linkedObjects.end());
        components.assign(state.linkedComponents.begin(), state.linkedComponents.end());
        *t = std::move(state);
        t->pathPoints = std::move(points);
        t->linkedObjects = std::move(objects);
        t->linkedComponents = std::move(components);
        _tweens.push_back(std::move(t));
    }
    return Tween(_tweens.back());
}

void TweenSystem::reserve(std::size_t count) {
    while (_spare.size() < count) {
        auto t = std::make_shared<TweenState>();
        t->linkedObjects.reserve(2);  // its object and one more, as the game links them
        t->linkedComponents.reserve(2);
        _spare.push_back(std::move(t));
    }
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
    for (auto& t : _held)
        if (t.use_count() == 1) _spare.push_back(std::move(t));
    std::erase_if(_held, [](const auto& t) { return !t; });
    for (auto& t : _tweens)
        if (!t->alive) (t.use_count() == 1 ? _spare : _held).push_back(std::move(t));
    std::erase_if(_tweens, [](const auto& t) { return !t; });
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
