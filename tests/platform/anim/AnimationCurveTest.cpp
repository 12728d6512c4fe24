/*
 * Checks curves by sampling them at, between and beyond their keys, where the end values have to
 * hold.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

using namespace vx;

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsTheEnds) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 1.0f);
    const AnimationCurve s = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve bump = AnimationCurve::smooth({{0.0f, 0.0f}, {0.4f, 1.0f}, {1.0f, 0.2f}});
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    };
    // The ease at 0.25 gives 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    for (const Case& c : {Case{&line, -1.0f, 0.0f}, Case{&line, 1.0f, 0.5f}, Case{&line, 5.0f, 1.0f},
                          Case{&s, 0.5f, 0.5f}, Case{&s, 0.25f, 0.15625f}, Case{&bump, 0.4f, 1.0f},
                          Case{&bump, 1.0f, 0.2f}, Case{&bump, 9.0f, 0.2f}})
        EXPECT_NEAR(c.curve->evaluate(c.t), c.value, 1e-5f) << "t " << c.t;
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
}
