#include "content/art/LogoArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"

namespace vx::art {

namespace {

constexpr Rgba kNight{14, 28, 64};
constexpr Rgba kGold{246, 190, 40};
constexpr Rgba kDeepGold{196, 132, 20};
constexpr Rgba kWhite{250, 250, 252};
constexpr Rgba kInk{24, 26, 34};
constexpr Rgba kGrass{40, 160, 72};

// The ball's black patches: a pentagon in the middle and parts of five around it, the classic look
// at this size without modelling the whole solid.
void ballPatches(Canvas& c, float cx, float cy, float r) {
    const auto pentagon = [](float x, float y, float size, float turnDeg) {
        std::vector<Point> pts;
        for (int i = 0; i < 5; ++i) {
            const float a = (turnDeg + 72.0f * static_cast<float>(i) - 90.0f) * 3.14159265f / 180.0f;
            pts.push_back({x + size * std::cos(a), y + size * std::sin(a)});
        }
        return Shape::polygon(pts);
    };
    const Shape ball = Shape::circle(cx, cy, r);
    c.fill(pentagon(cx, cy, r * 0.33f, 0.0f), kInk);
    for (int i = 0; i < 5; ++i) {
        const float a = (72.0f * static_cast<float>(i) - 90.0f) * 3.14159265f / 180.0f;
        const float px = cx + std::cos(a) * r * 0.92f, py = cy + std::sin(a) * r * 0.92f;
        c.fill(pentagon(px, py, r * 0.3f, 180.0f + 72.0f * static_cast<float>(i)).intersect(ball), kInk);
        // the seams from the middle patch out to the rim
        const float sx = cx + std::cos(a) * r * 0.33f, sy = cy + std::sin(a) * r * 0.33f;
        c.fill(Shape::capsule({sx, sy}, {px, py}, r * 0.025f).intersect(ball), kInk);
    }
}

}  // namespace

Image makeLogoEmblem(int size) {
    Canvas c(size, size, 100.0f, 100.0f);
    c.fill(Shape::circle(50, 50, 49), kDeepGold);
    c.fill(Shape::circle(50, 50, 46.5f), kGold);
    c.fill(Shape::circle(50, 50, 42), kNight);
    // a strip of pitch along the bottom of the disc
    c.fill(Shape::rect(0, 70, 100, 100).intersect(Shape::circle(50, 50, 42)), kGrass);
    c.fill(Shape::rect(0, 70, 100, 71.2f).intersect(Shape::circle(50, 50, 42)), kWhite);
    // the flight of a curled kick: dots that grow toward the ball
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        const float x = 18.0f + 28.0f * t, y = 66.0f - 24.0f * t - 10.0f * std::sin(3.14159265f * t);
        c.fill(Shape::circle(x, y, 0.9f + 1.6f * t),
               {kGold.r, kGold.g, kGold.b, static_cast<std::uint8_t>(120 + 130 * t)});
    }
    c.fill(Shape::circle(61, 36, 15.5f), kInk);
    c.fill(Shape::circle(61, 36, 14.5f), kWhite);
    ballPatches(c, 61, 36, 14.5f);
    return c.resolve();
}

Image makeLogoBackdrop() {
    constexpr int w = 64, h = 64;
    Canvas c(w, h, 1.0f, 1.0f, 1);
    c.paint([](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.45f;
        const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 1.6f, 0.0f, 1.0f);
        const auto mix = [glow](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * glow); };
        return Rgba{mix(8, 34), mix(16, 70), mix(40, 130), 255};
    });
    return c.resolve();
}

}  // namespace vx::art
