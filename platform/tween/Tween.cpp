/*
 * Writes a handle's options straight into the shared TweenState, which reads them as the tween
 * runs. Each setter skips an empty handle and returns the handle itself, so calls can be chained.
 * A kill ends the tween either where it is or through the state's own completion.
 */
#include "platform/tween/Tween.h"

namespace vx {

Tween& Tween::setDelay(float seconds) {
    if (_state) _state->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int passes, LoopType type) {
    if (_state) {
        // Any negative count is stored as -1, for ever, and 0 is raised to a single pass.
        _state->passes = passes < 0 ? -1 : (passes == 0 ? 1 : passes);
        _state->loopType = type;
    }
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (_state) _state->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::onUpdate(std::function<void(float)> call) {
    if (_state) _state->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    if (_state) _state->onComplete = std::move(call);
    return *this;
}

Tween& Tween::linkTo(GameObject& object) {
    // Links add up, and the destruction of any one linked object or component is enough to end the
    // tween.
    if (_state) _state->linkedObjects.push_back(&object);
    return *this;
}

Tween& Tween::linkTo(Component& component) {
    if (_state) _state->linkedComponents.push_back(&component);
    return *this;
}

void Tween::kill(bool complete) {
    if (!isActive()) return;
    // With a linked object gone the end values must not be applied, so the tween then just ends,
    // without its completion callback.
    if (complete && !_state->linkedDestroyed())
        _state->complete();
    else
        _state->alive = false;
}

}  // namespace vx
