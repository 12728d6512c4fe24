#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

namespace vx {

// Steps every running tween once a frame, after the delayed calls and routines, on the frame's game
// time (real time for tweens that ignore the time scale). Tweens linked to a destroyed object or
// component are dropped without a callback. Reached as Runtime::current().system<TweenSystem>();
// start tweens through Tweens.
class TweenSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Tweens;

    explicit TweenSystem(Runtime& runtime);
    ~TweenSystem() override;

    // Takes the tween over; it is first stepped in the frame after this one.
    Tween start(TweenState state);
    std::size_t activeCount() const;
    // Makes spare tweens until count are ready, so that the first tweens of a scene take no memory.
    void reserve(std::size_t count);

    void animate(float dt) override;
    void objectDestroyed(GameObject& object) override;
    void componentDestroyed(Component& component) override;

private:
    Runtime& _runtime;
    std::vector<std::shared_ptr<TweenState>> _tweens;  // in start order; finished ones pruned each frame
    // Finished tweens no handle holds any more, kept to be started again: a turn's tweens take no
    // new memory once the first turns have run (the system itself is made at the first tween).
    std::vector<std::shared_ptr<TweenState>> _spare;
    // Finished tweens a handle still holds (a component keeps the handle of its last tween): they
    // become spare once the last handle lets go, instead of being freed.
    std::vector<std::shared_ptr<TweenState>> _held;
};

}  // namespace vx
