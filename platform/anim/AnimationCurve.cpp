/*
 * Builds and evaluates curves of keys joined by cubic Hermite segments. The factories only work
 * out keys and tangents and hand them to the sorting constructor; evaluate relies on that time
 * order for its binary search, and addKey preserves it.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace vx {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and form a jump: the curve arrives
    // at the first and leaves from the last.
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

AnimationCurve AnimationCurve::smooth(const std::vector<std::pair<float, float>>& points) {
    std::vector<CurveKey> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < points.size()) {
            // For points (0, 0), (1, 5) and (2, 4) the middle slope is (4 - 0) / (2 - 0) = 2.
            const float dt = points[i + 1].first - points[i - 1].first;
            if (dt > 0.0f) slope = (points[i + 1].second - points[i - 1].second) / dt;
        }
        keys.push_back({points[i].first, points[i].second, slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

void AnimationCurve::addKey(const CurveKey& key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::evaluate(float t) const {
    if (_keys.empty()) return 0.0f;
    // These two checks also cover a single key and leave t between two keys.
    if (t <= _keys.front().time) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // With easeInOut(0, 0, 2, 10) at t = 0.5, u is 0.25, h01 is 0.15625 and the result 1.5625.
    const float u = (t - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace vx
