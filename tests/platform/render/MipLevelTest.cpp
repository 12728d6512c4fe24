/*
 * Pins the exact bytes of the next smaller mip level for small pictures, including odd sizes and
 * single rows or columns. Expected pictures are built by the same helper as the inputs, so one
 * number stands for a pixel.
 */
#include "platform/render/MipLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx;

namespace {

// A picture whose pixels have all four channels alike, rows top to bottom.
Image greys(int w, int h, const std::vector<int>& values) {
    Image image(w, h);
    // Each value writes four bytes, so the list must not hold more than w * h entries.
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint8_t* p = &image.rgba[i * 4];
        p[0] = p[1] = p[2] = p[3] = static_cast<std::uint8_t>(values[i]);
    }
    return image;
}

}  // namespace

// From 5 to 2 pixels the new centres fall at 0.75 and 3.25 in source indices: 0.25 * 0 + 0.75 *
// 100 = 75 and 0.75 * 200 + 0.25 * 40 = 160. Rounding at each blend matters: 0, 0, 0, 1 gives 0
// and 1 for the rows, then 1, where a single average of 0.25 would give 0.
TEST(MipLevelTest, SamplesThePictureAtEachPixelCentre) {
    const struct {
        const char* what;
        int w, h;
        std::vector<int> pixels;
        int nextW, nextH;
        std::vector<int> next;
    } cases[] = {
        {"2x2 average", 2, 2, {10, 30, 50, 70}, 1, 1, {40}},
        {"2x2: each blend rounds half up", 2, 2, {0, 1, 1, 0}, 1, 1, {1}},
        {"2x2: a quarter rounds up through two blends", 2, 2, {0, 0, 0, 1}, 1, 1, {1}},
        {"4x2 in blocks", 4, 2, {10, 20, 100, 200, 30, 40, 0, 0}, 2, 1, {25, 75}},
        {"3 to 1 takes the middle", 3, 1, {10, 90, 250}, 1, 1, {90}},
        {"5 to 2: a quarter and three quarters", 5, 1, {0, 100, 255, 200, 40}, 2, 1, {75, 160}},
        {"1xN halves down only", 1, 4, {0, 10, 20, 30}, 1, 2, {5, 25}},
        {"Nx1 halves across only", 4, 1, {0, 10, 20, 30}, 2, 1, {5, 25}},
        {"1x3 to its middle", 1, 3, {7, 8, 200}, 1, 1, {8}},
        {"1x1 has no smaller level", 1, 1, {42}, 1, 1, {42}},
    };
    for (const auto& c : cases) {
        const Image next = nextMipLevel(greys(c.w, c.h, c.pixels));
        ASSERT_EQ(next.width, c.nextW) << c.what;
        ASSERT_EQ(next.height, c.nextH) << c.what;
        EXPECT_EQ(next.rgba, greys(c.nextW, c.nextH, c.next).rgba) << c.what;
    }
    EXPECT_TRUE(nextMipLevel(Image()).empty());
}
