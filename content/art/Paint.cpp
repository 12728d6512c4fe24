/*
 * Draws distance fields into an image by turning the signed distance at each pixel centre into
 * edge coverage. paintShape walks a clipped box, asks the colouring for a colour where coverage is
 * above zero, and hands both to blendPixel, which composites over what is already there. Calls
 * therefore layer: a later shape covers an earlier one.
 */
#include "content/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace vx::art {

Rgba mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba withAlpha(Rgba c, int alpha) {
    c.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

void blendPixel(Image& image, int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float a = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
    // Leaving here also keeps oa above zero, so the division in channel is defined.
    if (a <= 0.0f) return;
    std::uint8_t* p = image.pixel(x, y);
    // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha. Half
    // coverage of an opaque colour on an empty pixel gives oa = 0.5 and keeps the full colour,
    // with alpha 128.
    const float da = p[3] / 255.0f, oa = a + da * (1.0f - a);
    auto channel = [&](float s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * a + d * da * (1.0f - a)) / oa));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
}

void paintShape(Image& image, const Distance& distance, const Colouring& colour, float soften, int x0, int y0, int x1,
                int y1) {
    if (x1 <= x0) {
        x0 = y0 = 0;
        x1 = image.width;
        y1 = image.height;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width);
    y1 = std::min(y1, image.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // With soften 1 a centre on the outline gets 0.5 and one half a pixel outside gets 0.
            // With soften 8 the ramp runs from 4 pixels inside to 4 outside.
            const float cover = std::clamp(0.5f - distance(px, py) / soften, 0.0f, 1.0f);
            if (cover > 0.0f) blendPixel(image, x, y, colour(px, py), cover);
        }
}

void paintShape(Image& image, const Distance& distance, Rgba colour, float soften) {
    paintShape(
        image, distance, [colour](float, float) { return colour; }, soften);
}

float roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // A radius above the shorter half side is cut to it, giving a pill.
    radius = std::min({radius, halfW, halfH});
    const float qx = std::abs(x - cx) - (halfW - radius), qy = std::abs(y - cy) - (halfH - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    const float abx = bx - ax, aby = by - ay;
    const float t = std::clamp(((x - ax) * abx + (y - ay) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return std::hypot(x - (ax + abx * t), y - (ay + aby * t)) - halfWidth;
}

float polygon(float x, float y, const std::vector<Point>& c) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        d = std::min(d, segment(x, y, c[j].x, c[j].y, c[i].x, c[i].y, 0.0f));
        // Counts edges crossed to the right of the point. The uneven comparison skips horizontal
        // edges, so the divisor is never zero.
        if ((c[i].y > y) != (c[j].y > y) && x < (c[j].x - c[i].x) * (y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

Colouring vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

}  // namespace vx::art
