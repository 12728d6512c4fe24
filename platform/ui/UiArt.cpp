/*
 * Draws the generic interface sprites from signed distances. Each public function gives
 * fromDistance() a function that measures how far a pixel centre lies from the shape's edge, and
 * the result becomes the alpha. Colour stays white except in the button, which also passes a shade
 * function. Coordinates are pixels with y down, as in the image rows.
 */
#include "platform/ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Math.h"

namespace vx {

namespace {

// Pixel coverage from a signed distance in pixels (negative inside): a one-pixel ramp at the edge.
Image fromDistance(int w, int h, const std::function<float(Vec2)>& distance,
                   const std::function<float(Vec2)>& shade = nullptr) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);  // y down
            // A distance of -0.5 or less gives full alpha, 0 gives half, and 0.5 or more gives
            // none.
            const float a = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            const float g = shade ? std::clamp(shade(p), 0.0f, 1.0f) : 1.0f;
            std::uint8_t* px = img.pixel(x, y);
            px[0] = px[1] = px[2] = static_cast<std::uint8_t>(std::lround(g * 255.0f));
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return img;
}

float roundedBox(Vec2 p, Vec2 centre, Vec2 half, float r) {
    // q is the offset past the inner box left when the radius is taken off each side; outside that
    // box the length rounds the corner, inside it the larger component gives the distance to the
    // nearest side.
    const Vec2 q = glm::abs(p - centre) - (half - Vec2(r));
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // The clamp keeps the nearest point on the segment, which gives strokes round ends; a and b
    // must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Convex polygon, corners counter-clockwise on screen (y down): the largest signed edge distance.
float convex(Vec2 p, const Vec2* c, int n) {
    float d = -1e9f;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % n];
        const Vec2 e = glm::normalize(b - a);
        d = std::max(d, e.x * (p.y - a.y) - e.y * (p.x - a.x));
    }
    return d;
}

}  // namespace

Image uiRoundedRect(int width, int height, float radius) {
    const Vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    // The half pixel taken off places the edge on the centres of the outermost pixels, so the ramp
    // fits inside the image.
    return fromDistance(width, height, [=](Vec2 p) { return roundedBox(p, half, half - Vec2(0.5f), radius); });
}

Image uiButton(int width, int height, float radius) {
    const Vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    const float h = static_cast<float>(height);
    return fromDistance(
        width, height, [=](Vec2 p) { return roundedBox(p, half, half - Vec2(0.5f), radius); },
        [=](Vec2 p) {
            // The same box with its bottom 6 pixels higher and its top unmoved; what lies below it
            // within the outer shape is the lip.
            const float lip = roundedBox(p, half - Vec2(0.0f, 3.0f), half - Vec2(0.5f, 3.5f), radius);
            const float body = 1.0f - 0.12f * (p.y / h);  // 1 at the top to 0.88 at the bottom
            return lip > 0.0f ? 0.72f : body;
        });
}

Image uiCircle(int diameter) {
    const float r = static_cast<float>(diameter) * 0.5f;
    return fromDistance(diameter, diameter, [=](Vec2 p) { return glm::length(p - Vec2(r)) - (r - 0.5f); });
}

Image uiRing(int diameter, float thickness) {
    const float r = static_cast<float>(diameter) * 0.5f;
    // For a diameter of 128 and a thickness of 12 the middle radius is 57.5, so the band runs from
    // 51.5 to 63.5.
    const float mid = r - 0.5f - thickness * 0.5f;
    return fromDistance(diameter, diameter,
                        [=](Vec2 p) { return std::abs(glm::length(p - Vec2(r)) - mid) - thickness * 0.5f; });
}

Image uiArrow(int size, int direction) {
    const float s = static_cast<float>(size), m = s * 0.2f;
    Vec2 c[3];
    if (direction < 0) {
        c[0] = {m, s * 0.5f}, c[1] = {s - m, s - m}, c[2] = {s - m, m};
    } else if (direction > 0) {
        c[0] = {s - m, s * 0.5f}, c[1] = {m, m}, c[2] = {m, s - m};
    } else {
        c[0] = {s * 0.5f, s - m * 1.5f}, c[1] = {s - m, m * 1.5f}, c[2] = {m, m * 1.5f};
    }
    // Order the corners so edge normals point outward whatever the direction.
    const Vec2 e1 = c[1] - c[0], e2 = c[2] - c[0];
    if (e1.x * e2.y - e1.y * e2.x > 0.0f) std::swap(c[1], c[2]);
    return fromDistance(size, size, [=](Vec2 p) { return convex(p, c, 3); });
}

Image uiCheck(int size) {
    const float s = static_cast<float>(size);
    const Vec2 a(s * 0.18f, s * 0.52f), b(s * 0.42f, s * 0.76f), c(s * 0.84f, s * 0.26f);
    const float half = s * 0.08f;
    // The smaller distance joins both strokes into one shape, 0.16 of the size thick: about 10
    // pixels at 64.
    return fromDistance(size, size, [=](Vec2 p) { return std::min(segment(p, a, b), segment(p, b, c)) - half; });
}

}  // namespace vx
