#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace vx {

class Transform;

// Starts tweens on the live runtime's TweenSystem. Durations in seconds (game time unless the tween
// ignores the time scale); start values are read when the delay is over. Without setEase the curve
// is ease-out exponential for scale tweens and ease-out quadratic for all others.
class Tweens {
public:
    static Tween move(Transform& transform, const Vec3& worldTo, float duration);
    static Tween moveLocal(Transform& transform, const Vec3& localTo, float duration);
    static Tween rotate(Transform& transform, const Quat& worldTo, float duration);
    static Tween scale(Transform& transform, const Vec3& localTo, float duration);
    // Along a smooth curve from the current position through the points in order, at an even speed
    // along the curve; a first point on the current position is not repeated. Eases that leave
    // [0, 1] (back, elastic) stop at the ends of the curve.
    static Tween path(Transform& transform, std::vector<Vec3> points, float duration);
    // The same, turning to the world rotation at the same time.
    static Tween path(Transform& transform, std::vector<Vec3> points, const Quat& worldTo, float duration);
    // Calls set with the value every step.
    static Tween value(float from, float to, float duration, std::function<void(float)> set);
    // From get() to the target, red, green, blue and alpha alike.
    static Tween color(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to, float duration);
};

}  // namespace vx
