/*
 * Makes a half-size picture in integer arithmetic. An exact halving on both sides averages 2x2
 * blocks directly; other sizes first work out which two source pixels each column and row mixes,
 * then blend across and finally down. Both paths round after every blend, so they agree where the
 * weights are halves.
 */
#include "platform/render/MipLevel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {

namespace {

// The two source pixels a destination pixel lies between along one side, and the second one's
// weight in 256ths.
struct Tap {
    int first, second, weight;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // The pixel centre in source pixels, in 256ths, less half a pixel.
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(to);
        // 5 to 2 gives 192 and 832: pixels 0 and 1 at weight 192, then 3 and 4 at weight 64.
        const int at = static_cast<int>(std::lround(u * static_cast<float>(from) * 256.0f)) - 128;
        const int first = std::min(at >> 8, from - 1);
        // Clamping the second pixel keeps reads inside the picture; a side of 1 gives {0, 0, 0}.
        out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1), at & 255};
    }
    return out;
}

// The shift rounds down for negative differences too, so 10 and 5 at weight 128 give 8.
int blend(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

}  // namespace

Image nextMipLevel(const Image& source) {
    if (source.empty()) return {};
    const int sw = source.width, sh = source.height;
    Image out(std::max(sw / 2, 1), std::max(sh / 2, 1));
    const int dw = out.width, dh = out.height;
    std::uint8_t* to = out.rgba.data();
    if (sw == dw * 2 && sh == dh * 2) {
        // The usual case: every weight a half.
        for (int y = 0; y < dh; ++y) {
            const std::uint8_t* a = source.pixel(0, y * 2);
            const std::uint8_t* b = source.pixel(0, y * 2 + 1);
            for (int x = 0; x < dw; ++x, a += 8, b += 8)
                for (int c = 0; c < 4; ++c)
                    *to++ = static_cast<std::uint8_t>(
                        (((a[c] + a[c + 4] + 1) >> 1) + ((b[c] + b[c + 4] + 1) >> 1) + 1) >> 1);
        }
        return out;
    }
    const std::vector<Tap> across = taps(sw, dw), down = taps(sh, dh);
    for (const Tap& ty : down) {
        const std::uint8_t* top = source.pixel(0, ty.first);
        const std::uint8_t* bottom = source.pixel(0, ty.second);
        for (const Tap& tx : across) {
            const std::size_t l = static_cast<std::size_t>(tx.first) * 4, r = static_cast<std::size_t>(tx.second) * 4;
            for (std::size_t c = 0; c < 4; ++c) {
                const int upper = blend(top[l + c], top[r + c], tx.weight);
                const int lower = blend(bottom[l + c], bottom[r + c], tx.weight);
                *to++ = static_cast<std::uint8_t>(blend(upper, lower, ty.weight));
            }
        }
    }
    return out;
}

}  // namespace vx
