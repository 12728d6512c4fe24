/*
 * Pads generated images up to power-of-two sides and compares every padded pixel with the source
 * pixel at the clamped coordinates, using colours that encode the position so that a shifted or
 * transposed copy shows.
 */
#include "platform/render/PowerOfTwo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vx;

namespace {
Image pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // The casts keep the low byte: in the 860-wide case column 300 stores 44, the same as
            // column 44.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x * 7 + y);
            p[3] = 200;
        }
    return image;
}
}  // namespace

// The picture keeps its corner; beyond its right and bottom edges the last column and row repeat.
TEST(PowerOfTwoTest, PadsTheRightAndBottomWithTheEdge) {
    const struct {
        int w, h, paddedW, paddedH;
    } cases[] = {{64, 64, 64, 64}, {860, 360, 1024, 512}, {1, 3, 1, 4}, {5, 1, 8, 1}, {112, 112, 128, 128}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        const Image original = pattern(c.w, c.h);
        const Image padded = padToPowerOfTwo(original);
        ASSERT_EQ(padded.width, c.paddedW) << c.w << "x" << c.h;
        ASSERT_EQ(padded.height, c.paddedH) << c.w << "x" << c.h;
        for (int y = 0; y < padded.height; ++y)
            for (int x = 0; x < padded.width; ++x) {
                // When 5x1 is padded to 8x1, columns 5 to 7 clamp to column 4. The 0x0 case stays
                // 0x0, so the loop body never runs and the clamp to -1 is never used.
                const std::uint8_t* want = original.pixel(std::min(x, c.w - 1), std::min(y, c.h - 1));
                const std::uint8_t* got = padded.pixel(x, y);
                ASSERT_TRUE(std::equal(want, want + 4, got)) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }
}
