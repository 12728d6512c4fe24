/*
 * Describes shapes as a bounding box paired with a point test. The factories capture their
 * parameters by value in the test, and star builds an outline for polygon while circle goes
 * through ellipse. The combining methods copy both operands' tests into a new Shape, so operands
 * stay unchanged and may be discarded afterwards.
 */
#include "content/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::art {

Shape::Shape(float x0, float y0, float x1, float y1, std::function<bool(float, float)> inside)
    : _x0(x0), _y0(y0), _x1(x1), _y1(y1), _inside(std::move(inside)) {}

Shape Shape::rect(float x0, float y0, float x1, float y1) {
    // Half-open on both axes, so two rectangles sharing an edge never both claim a point on it.
    Shape shape(x0, y0, x1, y1, [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
    shape._isRect = true;
    return shape;
}

Shape Shape::circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }

Shape Shape::ellipse(float cx, float cy, float rx, float ry) {
    return Shape(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    });
}

Shape Shape::polygon(std::vector<Point> points) {
    // The box starts from the first corner, so the list must hold at least one point.
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Shape(x0, y0, x1, y1, [pts = std::move(points)](float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            // Each edge crossed to the right of the point flips the result. A corner exactly at y
            // counts as not above it, so a ray through a shared corner is not counted twice where
            // the outline passes straight on.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    });
}

Shape Shape::star(float cx, float cy, float outerR, float innerR, int points, float angleDeg) {
    std::vector<Point> outline;
    // Tips and notches alternate, so the step is half the angle between tips: 5 points give 10
    // corners, 36 degrees apart. The first tip lies at angleDeg, with 0 along positive x.
    const float step = std::numbers::pi_v<float> / points;
    const float start = angleDeg * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = (i % 2 == 0) ? outerR : innerR;
        const float a = start + i * step;
        outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(outline));
}

Shape Shape::capsule(Point a, Point b, float radius) {
    return Shape(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                 std::max(a.y, b.y) + radius, [=](float x, float y) {
                     const float dx = b.x - a.x, dy = b.y - a.y;
                     const float len2 = dx * dx + dy * dy;
                     // When both ends coincide t stays 0, which avoids dividing by zero and leaves
                     // a disc around a.
                     float t = len2 > 0.0f ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0f;
                     t = std::clamp(t, 0.0f, 1.0f);
                     const float px = a.x + t * dx - x, py = a.y + t * dy - y;
                     return px * px + py * py <= radius * radius;
                 });
}

Shape Shape::ring(float cx, float cy, float r, float width) {
    // The width straddles r: radius 20 with width 6 covers distances 17 to 23.
    const float outer = r + width / 2, inner = r - width / 2;
    return Shape(cx - outer, cy - outer, cx + outer, cy + outer, [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d <= outer && d >= inner;
    });
}

Shape Shape::minus(const Shape& other) const {
    // Subtracting can only remove points, so this shape's own box still encloses the result.
    return Shape(_x0, _y0, _x1, _y1,
                 [a = _inside, b = other._inside](float x, float y) { return a(x, y) && !b(x, y); });
}

Shape Shape::plus(const Shape& other) const {
    return Shape(std::min(_x0, other._x0), std::min(_y0, other._y0), std::max(_x1, other._x1), std::max(_y1, other._y1),
                 [a = _inside, b = other._inside](float x, float y) { return a(x, y) || b(x, y); });
}

Shape Shape::intersect(const Shape& other) const {
    // Operands whose boxes lie apart yield a box with its start beyond its end.
    return Shape(std::max(_x0, other._x0), std::max(_y0, other._y0), std::min(_x1, other._x1), std::min(_y1, other._y1),
                 [a = _inside, b = other._inside](float x, float y) { return a(x, y) && b(x, y); });
}

// Walks the points backwards so that the mirrored half can be appended to the original and
// continue the outline. With axis 100, x = 30 becomes 170, and a point on the axis maps to itself.
std::vector<Point> mirroredX(const std::vector<Point>& points, float axis) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({2 * axis - it->x, it->y});
    return out;
}

}  // namespace vx::art
