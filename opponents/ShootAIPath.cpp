/*
 * Computes the shape of the computer's kick. The range functions turn ball distance, difficulty
 * and curve level into intervals from which the caller draws the three control points. sample()
 * and findPointInPathAtZ() walk the same eased curve through samplePoint(), so the hand-over point
 * lies on the polyline of the samples when both get the same slice count. trim() then joins that
 * point and the deeper samples into the path to follow.
 */
#include "opponents/ShootAIPath.h"

#include <cmath>

#include "opponents/Wall.h"
#include "platform/anim/AnimationCurve.h"

using vx::Vec2;
using vx::Vec3;

ShootAIPath::DataShootAI::DataShootAI(float distance, float yMidMin, float yEndMinWhenMidMin, float yEndMaxWhenMidMin,
                                      float yMidMax, float yEndMinWhenMidMax, float yEndMaxWhenMidMax)
    : _distance(distance),
      _yMid_Min(yMidMin),
      _yEnd_Min_When_Mid_Min(yEndMinWhenMidMin),
      _yEnd_Max_When_Mid_Min(yEndMaxWhenMidMin),
      _yMid_Max(yMidMax),
      _yEnd_Min_When_Mid_Max(yEndMinWhenMidMax),
      _yEnd_Max_When_Mid_Max(yEndMaxWhenMidMax) {}

// Rows must ascend by distance for heightsAt. The last column grows from 0.76 to 2.8: from close
// in, a ball lifted high over the middle has to come down low.
std::vector<ShootAIPath::DataShootAI> ShootAIPath::defaultTable() {
    return {
        {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},  //
        {19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},   //
        {21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},   //
        {23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},  //
        {27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},   //
        {35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
    };
}

namespace {
// Sample k of last + 1 along the eased curve.
Vec3 samplePoint(vx::Ease ease, const ShootAIPath::Points& p, int k, int last) {
    // The easing spaces the samples unevenly: with InOutCubic, k = 3 of 11 gives u = 4 * (3/11)^3,
    // about 0.08, so they crowd near both ends.
    const float u = vx::evaluate(ease, static_cast<float>(k) / static_cast<float>(last));
    const float v = 1.0f - u;
    return v * v * p[0] + 2.0f * u * v * p[1] + u * u * p[2];
}
}  // namespace

void ShootAIPath::sample(vx::Ease ease, const Points& p, int slices, std::vector<Vec3>& out) {
    out.clear();
    const int last = slices + 1;
    for (int k = 0; k <= last; ++k) out.push_back(samplePoint(ease, p, k, last));
}

Vec3 ShootAIPath::findPointInPathAtZ(vx::Ease ease, const Points& points, int slide, float z) {
    const int last = slide + 1;
    Vec3 a(0.0f);
    for (int k = 0; k <= last; ++k) {
        const Vec3 b = samplePoint(ease, points, k, last);
        if (b.z >= z) {
            a = b;
            continue;
        }
        if (k == 0) return b;
        // b.z < z: the denominator is zero only if a lies below z as well, then a is the crossing.
        const float t = a.z != b.z ? (z - a.z) / (b.z - a.z) : 0.0f;
        // For z = -3 between samples at -2 and -4.5, t is -1 / -2.5 = 0.4.
        return vx::lerp(a, b, t);
    }
    return Vec3(0.0f);
}

ShootAIPath::DataShootAI ShootAIPath::heightsAt(const std::vector<DataShootAI>& table, float d) {
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        // Stops at the first pair whose far row reaches d. For d = 20 that is 19 and 21, s is 0.5
        // and the last height becomes 1.65. Past the last row the loop runs out, so the table must
        // not be empty.
        if (d > table[i + 1]._distance) continue;
        const DataShootAI& a = table[i];
        const DataShootAI& c = table[i + 1];
        const float s = (d - a._distance) / (c._distance - a._distance);
        return {d,
                vx::lerp(a._yMid_Min, c._yMid_Min, s),
                vx::lerp(a._yEnd_Min_When_Mid_Min, c._yEnd_Min_When_Mid_Min, s),
                vx::lerp(a._yEnd_Max_When_Mid_Min, c._yEnd_Max_When_Mid_Min, s),
                vx::lerp(a._yMid_Max, c._yMid_Max, s),
                vx::lerp(a._yEnd_Min_When_Mid_Max, c._yEnd_Min_When_Mid_Max, s),
                vx::lerp(a._yEnd_Max_When_Mid_Max, c._yEnd_Max_When_Mid_Max, s)};
    }
    return table.back();
}

Vec2 ShootAIPath::endHeightRange(const DataShootAI& row, float yMid) {
    const float span = std::fabs(row._yMid_Max - row._yMid_Min);
    // A row whose middle range is empty has one middle height; take it as the lowest.
    const float w = span > 0.0f ? std::fabs(yMid - row._yMid_Min) / span : 0.0f;
    // The 16.5 m row with yMid = 3.45 gives w = 0.85 / 1.7 = 0.5 and so an end height between
    // about 1.12 and 1.58.
    return {vx::lerp(row._yEnd_Min_When_Mid_Min, row._yEnd_Min_When_Mid_Max, w),
            vx::lerp(row._yEnd_Max_When_Mid_Min, row._yEnd_Max_When_Mid_Max, w)};
}

Vec2 ShootAIPath::endXRange(SDirection side, float difficulty) {
    // Difficulty 0.5 gives 1.65: the right side then runs from 1.65 to 3.45, the left from -3.45
    // to -1.65.
    const float lim = vx::lerp(0.0f, kCenterGap, difficulty);
    if (side == SDirection::Right) return {lim, kPostX};
    return {-kPostX, -lim};
}

Vec2 ShootAIPath::curveLimits(float ballZ, float xEnd, const vx::AnimationCurve& narrowing) {
    const float depth = std::fabs(ballZ);
    if (depth > kStraightBeyond) return {-kCurveLimit, kCurveLimit};
    // At depth 24.25 a share of 0.3 gives m = 1.05; the right limit is then 2.275 for xEnd = 1.7
    // and 1.05 for xEnd = 3.4.
    const float m = vx::lerp(0.0f, kCurveLimit, vx::clamp01(narrowing.evaluate((depth - 16.5f) / 15.5f)));
    // 3.4, not the post's 3.45: an end point within 5 cm of the post is narrowed fully.
    return {vx::lerp(-kCurveLimit, -m, xEnd / -3.4f), vx::lerp(kCurveLimit, m, xEnd / 3.4f)};
}

Vec2 ShootAIPath::leftOffsetRange(float maxLeft, float curveLevel) {
    // The factor 0.95 leaves some spread even at level 1. Level 0.5 with a limit of -3.5 gives
    // -3.5 to about -1.66; the limit comes first because it is the lower number.
    const float q = vx::lerp(0.0f, 0.95f, curveLevel);
    return {maxLeft, q * maxLeft};
}

Vec2 ShootAIPath::rightOffsetRange(float maxRight, float curveLevel) {
    const float q = vx::lerp(0.0f, 0.95f, curveLevel);
    return {q * maxRight, maxRight};
}

// Both rules give -11 at ballZ = -22, so the depth does not jump there; a ball at -25 gets -14.
float ShootAIPath::middleDepth(float ballZ) { return ballZ < -22.0f ? ballZ + Wall::kDistance : ballZ / 2.0f; }

void ShootAIPath::trim(const std::vector<Vec3>& samples, const Vec3& q, float ballControlLimit,
                       std::vector<Vec3>& path) {
    path.clear();
    // Index 0 has to be q, since the follower counts down and ends its guidance there.
    path.push_back(q);
    for (const Vec3& s : samples)
        if (s.z < -ballControlLimit) path.push_back(s);
    // The last sample is the ball itself. Q stays even when no sample is deep enough (a control
    // window reaching past the ball), so the path is never empty.
    if (path.size() > 1) path.pop_back();
}
