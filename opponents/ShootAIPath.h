#pragma once

#include <array>
#include <vector>

#include "opponents/SDirection.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace vx {
class AnimationCurve;
}

// The geometry of the computer's kick: a quadratic Bezier from a point of the goal mouth (E) through
// a middle point pushed sideways (M) to the ball (b), whose parameter runs through an easing curve,
// and the tables and limits its points are drawn from. Pure functions; the random draws are the
// shooter's.
class ShootAIPath {
public:
    // Heights of the path for a ball at one ground distance from the goal centre, m. The end
    // height's range runs from the first pair (middle point at its lowest) to the second (highest).
    struct DataShootAI {
        float _distance = 0.0f;
        float _yMid_Min = 0.0f;
        float _yEnd_Min_When_Mid_Min = 0.0f;
        float _yEnd_Max_When_Mid_Min = 0.0f;
        float _yMid_Max = 0.0f;
        float _yEnd_Min_When_Mid_Max = 0.0f;
        float _yEnd_Max_When_Mid_Max = 0.0f;

        DataShootAI() = default;
        DataShootAI(float distance, float yMidMin, float yEndMinWhenMidMin, float yEndMaxWhenMidMin, float yMidMax,
                    float yEndMinWhenMidMax, float yEndMaxWhenMidMax);
    };

    using Points = std::array<vx::Vec3, 3>;  // the control points E, M, b in that order

    static constexpr float kPostX = 3.45f;           // farthest end point from the goal centre, m
    static constexpr float kCenterGap = 3.3f;        // end point's distance from the centre at difficulty 1, m
    static constexpr float kCurveLimit = 3.5f;       // largest sideways push of the middle point, m
    static constexpr float kStraightBeyond = 32.0f;  // ball depth beyond which the bend is never narrowed, m
    static constexpr float kHandOverZ = -3.0f;       // the guidance's last point lies on this plane, m
    static constexpr int kSlices = 10;               // slices of the guidance curve (12 samples)

    // The six rows, ascending distance 16.5 .. 35 m.
    static std::vector<DataShootAI> defaultTable();

    // slices + 2 samples from the first control point (u = 0) to the last (u = 1), the curve
    // parameter u being ease(k / (slices + 1)).
    static void sample(vx::Ease ease, const Points& points, int slices, std::vector<vx::Vec3>& out);
    // The point of the sampled curve at depth z, on the segment that crosses it first counting from
    // the first control point; the zero vector when no sample lies below z.
    static vx::Vec3 findPointInPathAtZ(vx::Ease ease, const Points& points, int slide, float z);

    // The table's heights blended for a ball at ground distance d: clamped to the first row below
    // 16.5, the last row as it is beyond 35.
    static DataShootAI heightsAt(const std::vector<DataShootAI>& table, float d);
    // Range of the end height for a middle height yMid drawn between the row's _yMid_Min and _yMid_Max:
    // x = lowest, y = highest.
    static vx::Vec2 endHeightRange(const DataShootAI& row, float yMid);
    // Range of the end point's x on side Left or Right: x = lowest, y = highest.
    static vx::Vec2 endXRange(SDirection side, float difficulty);
    // Limits of the middle point's sideways push for a ball at depth ballZ and an end point at xEnd:
    // x = _maxLeft (negative), y = _maxRight. `narrowing` maps 0 (16.5 m) .. 1 (32 m) to the share of
    // the full limit left on the side of a post the end point lies near.
    static vx::Vec2 curveLimits(float ballZ, float xEnd, const vx::AnimationCurve& narrowing);
    // The offsets the curve level allows on one side: between the limit and curveLevel x 0.95 of it.
    // x = lowest, y = highest.
    static vx::Vec2 leftOffsetRange(float maxLeft, float curveLevel);
    static vx::Vec2 rightOffsetRange(float maxRight, float curveLevel);
    // Depth of the middle control point: over the wall for far balls, halfway otherwise.
    static float middleDepth(float ballZ);

    // The guidance path from the samples (E first, b last): q first, then the samples deeper than
    // -ballControlLimit, without the ball's own position at the end.
    static void trim(const std::vector<vx::Vec3>& samples, const vx::Vec3& q, float ballControlLimit,
                     std::vector<vx::Vec3>& path);
};
