#pragma once

namespace vx {

// The standard easing curves (Robert Penner's). The first kStandardEaseCount values are linear and
// the quadratic, cubic, quartic, quintic, sine, exponential and circular curves, each as in, out and
// in-out, in that order, so a setting can name one by its index.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kStandardEaseCount = 22;  // Linear .. InOutCirc
inline constexpr int kEaseCount = 31;

// The eased progress for t in [0, 1] (clamped): 0 at t = 0 and 1 at t = 1 for every curve; back and
// elastic curves leave [0, 1] in between.
float evaluate(Ease ease, float t);

// The curve with that index in the enumeration's order; an index outside [0, kEaseCount) asserts
// (linear in a release build).
Ease easeByIndex(int index);

}  // namespace vx
