#pragma once

#include <vector>

namespace vx {

// One key of an AnimationCurve: a value at a time, with the slopes (value per unit of time) with
// which the curve arrives at and leaves the key.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// An editable curve of keys joined by cubic Hermite segments. Before the first key it holds the
// first value and after the last key the last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // An S-curve from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);
    // Through the points (time, value) in time order, with smooth (Catmull-Rom) slopes inside and
    // flat ends.
    static AnimationCurve smooth(const std::vector<std::pair<float, float>>& points);

    float evaluate(float t) const;

    // Keeps the keys in time order.
    void addKey(const CurveKey& key);
    const std::vector<CurveKey>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }

private:
    std::vector<CurveKey> _keys;
};

}  // namespace vx
