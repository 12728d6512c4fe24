/*
 * Turns each request into a filled-in TweenState and hands it to the current runtime's
 * TweenSystem, which steps it. The states are built in layers: timed() sets duration and easing,
 * on() adds the transform, pathState() adds the route, and the public functions add the target.
 * Each of them ends in start(), which also ties a transform's tween to the object that owns the
 * transform.
 */
#include "platform/tween/Tweens.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"

namespace vx {

namespace {
TweenState timed(float duration, Ease ease) {
    TweenState s;
    // Negative and NaN durations become 0, since neither compares greater than 0: -0.5 gives 0,
    // while 0.3 stays.
    s.duration = duration > 0.0f ? duration : 0.0f;
    s.ease = ease;
    return s;
}

// A tween of a transform ends with its object: start() links it.
TweenState on(Transform& transform, float duration, Ease ease) {
    TweenState s = timed(duration, ease);
    s.transform = &transform;
    return s;
}

TweenState pathState(Transform& transform, std::vector<Vec3> points, float duration) {
    assert(!points.empty() && "a path needs a point to go to");
    TweenState s = on(transform, duration, Ease::OutQuad);
    s.position = TweenState::Position::Path;
    s.pathPoints = std::move(points);
    return s;
}

// Linked on the started tween rather than on s, so the link goes into the memory of a reused one.
Tween start(TweenState s) {
    // Read before s is given away. It is null for value and colour tweens, which get no link here
    // and so need one from the caller if they use an object that can go away.
    Transform* transform = s.transform;
    Tween tween = Runtime::current().system<TweenSystem>().start(std::move(s));
    if (transform) tween.linkTo(transform->gameObject());
    return tween;
}
}  // namespace

Tween Tweens::move(Transform& transform, const Vec3& worldTo, float duration) {
    TweenState s = on(transform, duration, Ease::OutQuad);
    s.position = TweenState::Position::World;
    s.toPosition = worldTo;
    return start(std::move(s));
}

Tween Tweens::moveLocal(Transform& transform, const Vec3& localTo, float duration) {
    TweenState s = on(transform, duration, Ease::OutQuad);
    s.position = TweenState::Position::Local;
    s.toPosition = localTo;
    return start(std::move(s));
}

Tween Tweens::rotate(Transform& transform, const Quat& worldTo, float duration) {
    TweenState s = on(transform, duration, Ease::OutQuad);
    s.rotates = true;
    // Only a unit quaternion is a pure rotation, so the length is taken out: (2, 0, 0, 0) becomes
    // (1, 0, 0, 0).
    s.toRotation = glm::normalize(worldTo);
    return start(std::move(s));
}

Tween Tweens::scale(Transform& transform, const Vec3& localTo, float duration) {
    TweenState s = on(transform, duration, Ease::OutExpo);
    s.scales = true;
    s.toScale = localTo;
    return start(std::move(s));
}

Tween Tweens::path(Transform& transform, std::vector<Vec3> points, float duration) {
    return start(pathState(transform, std::move(points), duration));
}

Tween Tweens::path(Transform& transform, std::vector<Vec3> points, const Quat& worldTo, float duration) {
    TweenState s = pathState(transform, std::move(points), duration);
    s.rotates = true;
    s.toRotation = glm::normalize(worldTo);
    return start(std::move(s));
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> set) {
    TweenState s = timed(duration, Ease::OutQuad);
    // The start is fixed at the call, as there is no getter to read it from later.
    s.fromValue = from;
    s.toValue = to;
    s.setValue = std::move(set);
    return start(std::move(s));
}

Tween Tweens::color(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to, float duration) {
    assert(get && set && "a colour tween needs a getter and a setter");
    TweenState s = timed(duration, Ease::OutQuad);
    s.getColor = std::move(get);
    s.setColor = std::move(set);
    s.toColor = to;
    return start(std::move(s));
}

}  // namespace vx
