/*
 * Checks the easing curves in three ways: against values worked out by hand, at and beyond both
 * ends of the time range, and by sweeping the standard curves for a steady rise. The last two go
 * through easeByIndex, so the order of the curves is tested as well as their shape. A curve added
 * among the standard ones therefore has to be added to the order list here too.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace vx;

namespace {

// One sample: the curve, the time from 0 to 1, and the value it should give.
struct Point {
    Ease ease;
    float t;
    float expected;
};

// Values of Penner's formulas worked out by hand.
const Point kPoints[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  // 4t^3
    {Ease::InOutCubic, 0.75f, 0.9375f},  // 1 + 4(t - 1)^3
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. The in-out curves are sampled away from 0.5, where
// symmetry makes them all 0.5 and a wrong power would not show.
TEST(EaseTest, CurvesFollowTheStandardFormulas) {
    for (const Point& p : kPoints)
        EXPECT_NEAR(evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsTime) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = easeByIndex(i);
        // The ends are compared exactly. The plain formula 2^(10(t - 1)) for InExpo gives about
        // 0.001 at time 0, so such a curve needs its ends handled separately.
        EXPECT_EQ(evaluate(e, 0.0f), 0.0f) << i;
        EXPECT_EQ(evaluate(e, 1.0f), 1.0f) << i;
        // Without clamping, InQuad at -0.5 would give 0.25.
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f) << i;
        EXPECT_EQ(evaluate(e, 1.5f), 1.0f) << i;
    }
}

TEST(EaseTest, TheStandardCurvesComeFirstInTheShootersOrderAndNeverGoBack) {
    // The position in this list is the index passed to easeByIndex. The back, elastic and bounce
    // curves are left out, as they overshoot or turn back: OutBack is already about 1.088 at 0.5.
    const Ease order[kStandardEaseCount] = {
        Ease::Linear,     Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic,
        Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint, Ease::OutQuint,
        Ease::InOutQuint, Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InExpo,  Ease::OutExpo,
        Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,
    };
    for (int i = 0; i < kStandardEaseCount; ++i) {
        EXPECT_EQ(easeByIndex(i), order[i]);
        // Linear, polynomial, sine, exponential and circular curves rise steadily within [0, 1].
        float previous = 0.0f;
        // Starts at 1 because previous already holds the value at time 0.
        for (int k = 1; k <= 100; ++k) {
            const float v = evaluate(order[i], static_cast<float>(k) / 100.0f);
            // The small slack lets rounding lower a flat stretch slightly; the upper limit of 1
            // has none.
            EXPECT_GE(v, previous - 1e-6f) << i << " at " << k;
            EXPECT_LE(v, 1.0f) << i;
            previous = v;
        }
    }
}

}  // namespace
