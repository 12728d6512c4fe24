#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vx {

// A smooth curve through points in order (a Catmull-Rom spline; the end tangents come from mirrored
// neighbours), walked by distance so that equal steps of t cover equal lengths of curve.
class SmoothPath {
public:
    explicit SmoothPath(std::vector<Vec3> points);

    // The point a fraction t (clamped to [0, 1]) of the curve's length from the first point.
    Vec3 at(float t) const;
    float length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    const std::vector<Vec3>& points() const { return _points; }

private:
    static constexpr int kSamplesPerSegment = 64;  // for the length table: even speed within ~2 %

    Vec3 segmentPoint(std::size_t segment, float u) const;

    std::vector<Vec3> _points;
    std::vector<float> _cumulative;  // curve length up to each sample, metres; kSamplesPerSegment per segment
};

}  // namespace vx
