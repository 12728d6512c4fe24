#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenState.h"

namespace vx {

class Component;
class GameObject;

// Handle to a tween started by one of the Tweens builders. Copies refer to the same tween. A handle
// stays safe after the tween has finished, been killed or lost its target: it then does nothing.
// Set the options in the statement that starts the tween; it takes its first step next frame.
class Tween {
public:
    Tween() = default;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    // passes: how many runs in all (1 = once), -1 for ever.
    Tween& setLoops(int passes, LoopType type = LoopType::Restart);
    // Real seconds instead of game seconds, for screens shown while the game is paused or slowed.
    Tween& setIgnoreTimeScale(bool ignore = true);
    // Every step, after the values are applied, with the eased progress (0 at the start value, 1 at
    // the target).
    Tween& onUpdate(std::function<void(float)> call);
    // Once, when the last pass ends (also on kill(true)); never after kill().
    Tween& onComplete(std::function<void()> call);
    // The tween also ends silently when this object or component is destroyed (a transform tween is
    // linked to its object already). Link what the value and colour callbacks touch.
    Tween& linkTo(GameObject& object);
    Tween& linkTo(Component& component);

    // Stops where it is; with complete = true jumps to the end and runs the completion callback.
    // Does nothing to a finished tween.
    void kill(bool complete = false);
    bool isActive() const { return _state && _state->alive; }

private:
    friend class TweenSystem;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<TweenState> _state;
};

}  // namespace vx
