#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/SmoothPath.h"

using namespace vx;

namespace {

TEST(SmoothPathTest, PassesThroughEveryPointInOrder) {
    const SmoothPath path({{0, 1.5f, -60}, {0, 6, -40}, {3, 1.7f, -25}, {3, 1.7f, -20}});
    EXPECT_EQ(path.at(0.0f), Vec3(0, 1.5f, -60));
    EXPECT_NEAR(glm::length(path.at(1.0f) - Vec3(3, 1.7f, -20)), 0.0f, 1e-5f);
    // Each inner point lies on the walk: the chords of a fine sweep come within a millimetre of it.
    for (const Vec3 inner : {Vec3(0, 6, -40), Vec3(3, 1.7f, -25)}) {
        float nearest = 1e9f;
        for (int k = 1; k <= 2000; ++k) {
            const Vec3 a = path.at((k - 1) / 2000.0f), b = path.at(k / 2000.0f);
            const float along = clamp01(glm::dot(inner - a, b - a) / glm::dot(b - a, b - a));
            nearest = std::min(nearest, glm::length(inner - (a + (b - a) * along)));
        }
        EXPECT_LT(nearest, 1e-3f);
    }
}

// The largest turn between two consecutive steps of a walk in equal steps of t.
float sharpestTurn(const SmoothPath& path, int steps) {
    float sharpest = 0.0f;
    for (int k = 2; k <= steps; ++k) {
        const Vec3 a = path.at((k - 2) / static_cast<float>(steps));
        const Vec3 b = path.at((k - 1) / static_cast<float>(steps));
        const Vec3 c = path.at(k / static_cast<float>(steps));
        sharpest = std::max(sharpest, angleBetween(b - a, c - b));
    }
    return sharpest;
}

TEST(SmoothPathTest, EqualStepsCoverEqualLengthsAndTheCurveHasNoCorner) {
    const SmoothPath path({{0, 0, 0}, {10, 0, 0}, {10, 0, 2}});  // a long leg, then a short one at 90 degrees
    const int steps = 200;
    const float expected = path.length() / steps;
    for (int k = 1; k <= steps; ++k) {
        const float step =
            glm::length(path.at(k / static_cast<float>(steps)) - path.at((k - 1) / static_cast<float>(steps)));
        EXPECT_NEAR(step, expected, expected * 0.03f) << k;
    }
    // On a smooth curve the turn between steps halves with the step; at a corner it would stay 90.
    EXPECT_LT(sharpestTurn(path, 400), 0.6f * sharpestTurn(path, 200));
    EXPECT_LT(sharpestTurn(path, 200), 20.0f);
}

TEST(SmoothPathTest, OnePointOrTwoEqualPointsStayPut) {
    EXPECT_EQ(SmoothPath({{1, 2, 3}}).at(0.7f), Vec3(1, 2, 3));
    EXPECT_EQ(SmoothPath({{1, 2, 3}, {1, 2, 3}}).at(0.7f), Vec3(1, 2, 3));
    EXPECT_EQ(SmoothPath({{1, 2, 3}, {1, 2, 3}}).length(), 0.0f);
}

}  // namespace
