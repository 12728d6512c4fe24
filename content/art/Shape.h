#pragma once

#include <functional>
#include <vector>

namespace vx::art {

struct Point {
    float x = 0.0f, y = 0.0f;
};

// A region of the plane: an inside test plus a bounding box that keeps fills cheap.
class Shape {
public:
    Shape(float x0, float y0, float x1, float y1, std::function<bool(float, float)> inside);

    static Shape rect(float x0, float y0, float x1, float y1);
    static Shape circle(float cx, float cy, float r);
    static Shape ellipse(float cx, float cy, float rx, float ry);
    static Shape polygon(std::vector<Point> points);  // even-odd rule
    // A regular star with `points` tips, the first pointing along angleDeg (0 = +x, 90 = down).
    static Shape star(float cx, float cy, float outerR, float innerR, int points, float angleDeg);
    // A thick segment with round ends (a pen stroke).
    static Shape capsule(Point a, Point b, float radius);
    // A band of the given width along a circle of radius r.
    static Shape ring(float cx, float cy, float r, float width);

    Shape minus(const Shape& other) const;
    Shape plus(const Shape& other) const;
    Shape intersect(const Shape& other) const;

    bool contains(float x, float y) const { return _inside(x, y); }
    // A plain axis-aligned rectangle: its bounds are the whole shape, so a fill can skip the test.
    bool isRect() const { return _isRect; }
    float x0() const { return _x0; }
    float y0() const { return _y0; }
    float x1() const { return _x1; }
    float y1() const { return _y1; }

private:
    float _x0, _y0, _x1, _y1;
    std::function<bool(float, float)> _inside;
    bool _isRect = false;
};

// The points mirrored about the vertical line x = axis, in reverse order so the outline keeps
// its winding; handy for symmetric emblems drawn one half at a time.
std::vector<Point> mirroredX(const std::vector<Point>& points, float axis);

}  // namespace vx::art
