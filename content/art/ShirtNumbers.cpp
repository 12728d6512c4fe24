#include "content/art/ShirtNumbers.h"

#include <array>
#include <cstdint>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"

namespace vx::art {
namespace {

// Seven-segment strokes with round ends: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle; bit 0 is a.
constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

constexpr float kTop = 10.0f, kBottom = 54.0f;  // stroke centre lines, pixels
constexpr float kDigitWidth = 20.0f;            // between stroke centre lines
constexpr float kOneWidth = 8.0f;               // a "1" is a single upright with a short flag
constexpr float kGap = 13.0f;                   // between the centre lines of two digits
constexpr float kStroke = 4.5f;                 // stroke radius
constexpr float kEdge = 1.5f;                   // dark edge so the digit reads on a white shirt

float digitWidth(int d) { return d == 1 ? kOneWidth : kDigitWidth; }

// The strokes of digit d with its left centre line at x.
std::vector<std::pair<Point, Point>> strokes(int d, float x) {
    const float mid = (kTop + kBottom) / 2;
    if (d == 1) {
        const float r = x + kOneWidth;
        return {{{r, kTop}, {r, kBottom}}, {{r, kTop}, {x, kTop + 8}}};
    }
    const float l = x, r = x + kDigitWidth;
    const std::array<std::pair<Point, Point>, 7> seg = {{
        {{l, kTop}, {r, kTop}},
        {{r, kTop}, {r, mid}},
        {{r, mid}, {r, kBottom}},
        {{l, kBottom}, {r, kBottom}},
        {{l, mid}, {l, kBottom}},
        {{l, kTop}, {l, mid}},
        {{l, mid}, {r, mid}},
    }};
    std::vector<std::pair<Point, Point>> out;
    for (int s = 0; s < 7; ++s) {
        if (kSegments[d] & (1u << s)) out.push_back(seg[s]);
    }
    return out;
}

}  // namespace

Image makeShirtNumber(int n) {
    if (n < 0 || n > 99) return {};
    std::vector<int> digits;
    if (n >= 10) digits.push_back(n / 10);
    digits.push_back(n % 10);

    float total = kGap * static_cast<float>(digits.size() - 1);
    for (int d : digits) total += digitWidth(d);
    float x = (kShirtNumberSize - total) / 2;
    std::vector<std::pair<Point, Point>> all;
    for (int d : digits) {
        for (const auto& s : strokes(d, x)) all.push_back(s);
        x += digitWidth(d) + kGap;
    }

    constexpr float size = kShirtNumberSize;
    Canvas c(kShirtNumberSize, kShirtNumberSize, size, size);
    for (const auto& [a, b] : all) c.fill(Shape::capsule(a, b, kStroke + kEdge), {35, 35, 35, 255});
    for (const auto& [a, b] : all) c.fill(Shape::capsule(a, b, kStroke), {255, 255, 255, 255});
    return c.resolve();
}

}  // namespace vx::art
