/*
 * Turns a list of points into a curve that is walked by distance. The constructor samples each
 * segment and stores the running sum of the straight distances between samples. A lookup searches
 * that table for the wanted distance, converts the place found back into a segment and a
 * parameter, and evaluates the cubic there. A single point gets no table and has length 0.
 */
#include "platform/tween/SmoothPath.h"

#include <algorithm>
#include <cassert>

namespace vx {

SmoothPath::SmoothPath(std::vector<Vec3> points) : _points(std::move(points)) {
    assert(!_points.empty() && "a path needs at least one point");
    if (_points.size() < 2) return;
    const std::size_t segments = _points.size() - 1;
    // The extra entry is the leading 0, which makes entry i the distance to sample i. Three points
    // give 2 * 64 + 1 = 129 entries.
    _cumulative.reserve(segments * kSamplesPerSegment + 1);
    _cumulative.push_back(0.0f);
    Vec3 previous = _points.front();
    for (std::size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vec3 p = segmentPoint(s, static_cast<float>(k) / kSamplesPerSegment);
            _cumulative.push_back(_cumulative.back() + glm::length(p - previous));
            previous = p;
        }
}

Vec3 SmoothPath::segmentPoint(std::size_t segment, float u) const {
    const Vec3& p1 = _points[segment];
    const Vec3& p2 = _points[segment + 1];
    // At either end the missing neighbour is the inner point mirrored through the end point: with
    // p1 at 0 and p2 at 10 on an axis, p0 becomes -10.
    const Vec3 p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
    const Vec3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The terms reduce to p1 at u = 0 and to p2 at u = 1, so neighbouring segments meet exactly at
    // the given points.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vec3 SmoothPath::at(float t) const {
    // The length test covers points that all coincide, where there is no distance to walk.
    if (_points.size() < 2 || length() <= 0.0f) return _points.front();
    const float d = clamp01(t) * length();
    // First sample at or beyond d; the curve parameter is interpolated between it and the one before.
    const auto it = std::lower_bound(_cumulative.begin() + 1, _cumulative.end(), d);
    // The search began at entry 1, so i - 1 is a valid index even when d is 0.
    const std::size_t i =
        it == _cumulative.end() ? _cumulative.size() - 1 : static_cast<std::size_t>(it - _cumulative.begin());
    const float span = _cumulative[i] - _cumulative[i - 1];
    const float blend = span > 0.0f ? (d - _cumulative[i - 1]) / span : 1.0f;
    const float sample = static_cast<float>(i - 1) + blend;  // in samples from the start
    // Sample 96 lies in segment 1 at u = 0.5. At the very end the quotient equals the number of
    // segments, so it is held to the last one and u comes out as 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(sample / kSamplesPerSegment), _points.size() - 2);
    const float u = sample / kSamplesPerSegment - static_cast<float>(segment);
    return segmentPoint(segment, std::min(u, 1.0f));
}

}  // namespace vx
