/*
 * Checks the static functions behind a curved shot: sampling a quadratic curve from three points,
 * looking up a point on it by depth, trimming the samples to a guidance path, and working out the
 * ranges its heights, sideways offsets and middle depth may take. Paths run from the goal plane at
 * z = 0 back to the ball at negative z, so a deeper point has a smaller z. The sampling test
 * compares against the curve formula; the depth and trimming tests then take their expected points
 * from sampled output. The range tests are tables of inputs with worked results, chosen around
 * limits and clamps.
 */
#include <gtest/gtest.h>

#include "opponents/ShootAIPath.h"
#include "platform/anim/AnimationCurve.h"

using vx::Vec2;
using vx::Vec3;

namespace {

// Order matters: goal end, middle control point, ball. The middle z is exactly halfway, so depth
// along this curve is simply -24u and falls steadily, which gives each depth a single crossing.
const ShootAIPath::Points kPoints = {Vec3(3.0f, 1.0f, 0.0f), Vec3(4.0f, 3.5f, -12.0f), Vec3(-2.0f, 0.16f, -24.0f)};

// Written out by hand so that the expected positions do not depend on the library's own easing.
float inOutCubic(float t) { return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * (t - 1.0f) * (t - 1.0f) * (t - 1.0f); }

}  // namespace

TEST(ShootAIPath, SamplesRunFromTheGoalEndToTheBallThroughTheEasedParameter) {
    std::vector<Vec3> s;
    ShootAIPath::sample(vx::Ease::InOutCubic, kPoints, 10, s);
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s.front(), kPoints[0]);
    EXPECT_EQ(s.back(), kPoints[2]);
    // One index from each half of the ease: k = 3 gives u of about 0.081 and k = 8 about 0.919.
    // Ten inner points plus both ends make 11 intervals, hence k / 11.
    for (int k : {3, 8}) {
        const float u = inOutCubic(k / 11.0f);
        const Vec3 want = (1 - u) * (1 - u) * kPoints[0] + 2 * u * (1 - u) * kPoints[1] + u * u * kPoints[2];
        EXPECT_NEAR(s[k].x, want.x, 1e-5f);
        EXPECT_NEAR(s[k].y, want.y, 1e-5f);
        EXPECT_NEAR(s[k].z, want.z, 1e-5f);
    }
    // With no inner points only the two ends remain. The vector still held 12 points, so a size of
    // 2 also shows that sampling replaces the old contents.
    ShootAIPath::sample(vx::Ease::Linear, kPoints, 0, s);
    EXPECT_EQ(s.size(), 2u);
}

TEST(ShootAIPath, PointAtDepthLiesOnTheFirstCrossingSegment) {
    const Vec3 q = ShootAIPath::findPointInPathAtZ(vx::Ease::InOutCubic, kPoints, 10, -3.0f);
    EXPECT_FLOAT_EQ(q.z, -3.0f);
    std::vector<Vec3> s;
    ShootAIPath::sample(vx::Ease::InOutCubic, kPoints, 10, s);
    // The first sample has z = 0, so k ends at 1 or more and s[k - 1] exists; the ball at -24 ends
    // the loop. Here samples 3 and 4, at about -1.95 and -4.62, enclose -3.
    std::size_t k = 0;
    while (s[k].z >= -3.0f) ++k;
    const float t = (-3.0f - s[k - 1].z) / (s[k].z - s[k - 1].z);
    EXPECT_NEAR(q.x, s[k - 1].x + (s[k].x - s[k - 1].x) * t, 1e-5f);
    EXPECT_NEAR(q.y, s[k - 1].y + (s[k].y - s[k - 1].y) * t, 1e-5f);
    // Nothing deeper than the ball: the zero vector.
    EXPECT_EQ(ShootAIPath::findPointInPathAtZ(vx::Ease::InOutCubic, kPoints, 10, -30.0f), Vec3(0.0f));
}

TEST(ShootAIPath, HeightTableBlendsBetweenRowsAndClampsAtBothEnds) {
    const auto table = ShootAIPath::defaultTable();
    ASSERT_EQ(table.size(), 6u);
    const auto at18 = ShootAIPath::heightsAt(table, 18.0f);  // rows 16.5 and 19, s = 0.6
    EXPECT_NEAR(at18._yMid_Min, 2.72f, 1e-5f);
    EXPECT_NEAR(at18._yEnd_Min_When_Mid_Min, 2.16f, 1e-5f);
    EXPECT_NEAR(at18._yEnd_Max_When_Mid_Max, 1.204f, 1e-5f);
    EXPECT_NEAR(at18._yMid_Max, 4.3f, 1e-5f);

    struct Case {
        float d;
        std::size_t row;
    };
    // Distances below the first row or past the last take that row unchanged, with no
    // extrapolation.
    for (const Case& c : {Case{10.0f, 0}, Case{16.5f, 0}, Case{35.0f, 5}, Case{40.0f, 5}, Case{60.0f, 5}}) {
        const auto h = ShootAIPath::heightsAt(table, c.d);
        const auto& r = table[c.row];
        EXPECT_FLOAT_EQ(h._yMid_Min, r._yMid_Min) << c.d;
        EXPECT_FLOAT_EQ(h._yEnd_Min_When_Mid_Min, r._yEnd_Min_When_Mid_Min) << c.d;
        EXPECT_FLOAT_EQ(h._yEnd_Max_When_Mid_Min, r._yEnd_Max_When_Mid_Min) << c.d;
        EXPECT_FLOAT_EQ(h._yEnd_Max_When_Mid_Max, r._yEnd_Max_When_Mid_Max) << c.d;
    }
}

TEST(ShootAIPath, HighMiddlePointGoesWithALowEnd) {
    const auto table = ShootAIPath::defaultTable();
    struct Case {
        float d, yMid;
        Vec2 want;
    };
    // At 16.5, raising the middle from 3.45 to 4.3 lowers the whole end range, from 1.1225..1.58
    // to 0.145..0.76. At 35 the upper limit stays 2.8 and only the lower one drops.
    for (const Case& c : {Case{16.5f, 4.3f, {0.145f, 0.76f}}, Case{35.0f, 4.3f, {0.145f, 2.8f}},
                          Case{35.0f, 3.2f, {1.6f, 2.8f}}, Case{16.5f, 3.45f, {1.1225f, 1.58f}}}) {
        const Vec2 r = ShootAIPath::endHeightRange(ShootAIPath::heightsAt(table, c.d), c.yMid);
        EXPECT_NEAR(r.x, c.want.x, 1e-5f) << c.d << " " << c.yMid;
        EXPECT_NEAR(r.y, c.want.y, 1e-5f) << c.d << " " << c.yMid;
    }
}

TEST(ShootAIPath, DifficultyKeepsTheEndAwayFromTheCentre) {
    struct Case {
        SDirection side;
        float difficulty;
        Vec2 want;
    };
    // The inner edge is 3.3 × difficulty, so 0.5 gives 1.65, while the outer edge stays at 3.45.
    // Difficulty is clamped to 0..1: 7 acts as 1 and -1 as 0. Left mirrors right, with x still the
    // smaller value.
    for (const Case& c : {Case{SDirection::Right, 1.0f, {3.3f, 3.45f}}, Case{SDirection::Right, 0.0f, {0.0f, 3.45f}},
                          Case{SDirection::Left, 1.0f, {-3.45f, -3.3f}}, Case{SDirection::Left, 0.0f, {-3.45f, 0.0f}},
                          Case{SDirection::Right, 0.5f, {1.65f, 3.45f}}, Case{SDirection::Right, 7.0f, {3.3f, 3.45f}},
                          Case{SDirection::Left, -1.0f, {-3.45f, 0.0f}}}) {
        const Vec2 r = ShootAIPath::endXRange(c.side, c.difficulty);
        EXPECT_NEAR(r.x, c.want.x, 1e-6f) << c.difficulty;
        EXPECT_NEAR(r.y, c.want.y, 1e-6f) << c.difficulty;
    }
}

TEST(ShootAIPath, CurveLimitsNarrowOnlyTheNearPostsSideAndNeverBeyond32) {
    const auto half = vx::AnimationCurve::constant(0.5f);  // m = 1.75
    const auto over = vx::AnimationCurve::constant(2.0f);  // clamped to 1: m = 3.5
    struct Case {
        float ballZ, xEnd;
        const vx::AnimationCurve* curve;
        Vec2 want;
    };
    // Narrowing grows with the end's distance from the centre: 3.4 brings the limit on that side
    // fully to m, and 1.7 goes halfway, 3.5 + (1.75 - 3.5) × 0.5 = 2.625. A ball at exactly -32
    // still narrows; at -33 the limits are the full ±3.5.
    for (const Case& c : {Case{-33.0f, 3.4f, &half, {-3.5f, 3.5f}}, Case{-33.0f, -3.45f, &half, {-3.5f, 3.5f}},
                          Case{-40.0f, 0.0f, &half, {-3.5f, 3.5f}}, Case{-20.0f, 3.4f, &half, {-3.5f, 1.75f}},
                          Case{-20.0f, -3.4f, &half, {-1.75f, 3.5f}}, Case{-20.0f, 1.7f, &half, {-3.5f, 2.625f}},
                          Case{-20.0f, 0.0f, &half, {-3.5f, 3.5f}}, Case{-32.0f, 3.45f, &half, {-3.5f, 1.75f}},
                          Case{-20.0f, 3.4f, &over, {-3.5f, 3.5f}}}) {
        const Vec2 r = ShootAIPath::curveLimits(c.ballZ, c.xEnd, *c.curve);
        EXPECT_NEAR(r.x, c.want.x, 1e-5f) << c.ballZ << " " << c.xEnd;
        EXPECT_NEAR(r.y, c.want.y, 1e-5f) << c.ballZ << " " << c.xEnd;
    }
}

TEST(ShootAIPath, CurveLevelSetsTheLeastOffset) {
    struct Case {
        float level;
        Vec2 left, right;
    };
    // The least offset is 0.95 × level × the limit, with level capped at 1: for a limit of 2,
    // level 0.5 gives 0.95 and level 1 gives 1.9. The range therefore keeps some width even at the
    // top level.
    for (const Case& c : {Case{0.0f, {-3.0f, 0.0f}, {0.0f, 2.0f}}, Case{1.0f, {-3.0f, -2.85f}, {1.9f, 2.0f}},
                          Case{2.0f, {-3.0f, -2.85f}, {1.9f, 2.0f}}, Case{0.5f, {-3.0f, -1.425f}, {0.95f, 2.0f}}}) {
        const Vec2 l = ShootAIPath::leftOffsetRange(-3.0f, c.level);
        const Vec2 r = ShootAIPath::rightOffsetRange(2.0f, c.level);
        EXPECT_NEAR(l.x, c.left.x, 1e-5f) << c.level;
        EXPECT_NEAR(l.y, c.left.y, 1e-5f) << c.level;
        EXPECT_NEAR(r.x, c.right.x, 1e-5f) << c.level;
        EXPECT_NEAR(r.y, c.right.y, 1e-5f) << c.level;
    }
}

TEST(ShootAIPath, MiddleDepthIsOverTheWallOnlyBeyond22) {
    struct Case {
        float ballZ, want;
    };
    // Up to 22 the middle lies at half the ball's depth; beyond that it stays 11 in front of the
    // ball, so -25 gives -14. Both rules give -11 at -22, so there is no jump.
    for (const Case& c : {Case{-22.0f, -11.0f}, Case{-25.0f, -14.0f}, Case{-16.5f, -8.25f}, Case{-30.0f, -19.0f}})
        EXPECT_FLOAT_EQ(ShootAIPath::middleDepth(c.ballZ), c.want) << c.ballZ;
}

TEST(ShootAIPath, GuidancePathStartsAtQAndStopsShortOfTheBall) {
    std::vector<Vec3> samples;
    ShootAIPath::sample(vx::Ease::InOutCubic, kPoints, 10, samples);
    const Vec3 q(1.0f, 2.0f, -3.0f);
    std::vector<Vec3> path;

    ShootAIPath::trim(samples, q, 0.0f, path);  // E lies on z = 0 and is left out
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path.front(), q);
    EXPECT_EQ(path[1], samples[1]);
    EXPECT_EQ(path.back(), samples[10]);

    // Only samples with z below -5 survive, and Q stays first although its own z of -3 is outside
    // that window.
    ShootAIPath::trim(samples, q, 5.0f, path);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), q);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i].z, -5.0f);
    EXPECT_NE(path.back(), kPoints[2]);

    // A window reaching past the ball leaves Q alone rather than an empty path.
    ShootAIPath::trim(samples, q, 30.0f, path);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path.front(), q);
}
