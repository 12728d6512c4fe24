#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace vx {

// A fading ribbon along the path its object took over the last `time` seconds of game time, turned
// to face the camera. Time 0 hides it and forgets the path, so a moved object leaves no streak.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();  // a soft white ribbon ("Particles/Alpha Blended")

    float time() const { return _time; }
    void setTime(float seconds);
    float startWidth() const { return _startWidth; }
    float endWidth() const { return _endWidth; }
    void setWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    Vec4 startColor() const { return _startColor; }
    Vec4 endColor() const { return _endColor; }
    void setColors(const Vec4& start, const Vec4& end) {
        _startColor = start;
        _endColor = end;
    }
    void setMinVertexDistance(float metres) { _minVertexDistance = metres; }

    void clear() { _points.clear(); }
    std::size_t pointCount() const { return _points.size(); }

    Bounds bounds() const override;
    void collect(RenderList& list) const override;
    void lateUpdate() override;
    void onEnable() override {
        clear();
        _points.reserve(128);  // a second or two of points, so a flight takes no memory
    }

private:
    struct Point {
        Vec3 position;
        float time;  // game seconds when recorded
    };

    float _time = 1.0f;               // seconds a point stays; 0 hides the trail
    float _startWidth = 0.2f;         // metres at the object
    float _endWidth = 0.0f;           // metres at the tail
    Vec4 _startColor{1, 1, 1, 0.8f};  // at the object
    Vec4 _endColor{1, 1, 1, 0.0f};    // at the tail
    float _minVertexDistance = 0.1f;  // metres between recorded points
    std::vector<Point> _points;       // oldest first
};

}  // namespace vx
