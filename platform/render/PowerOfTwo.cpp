/*
 * Rounds both sides up to powers of two and copies the picture row by row, filling the new room
 * from its edge pixels.
 */
#include "platform/render/PowerOfTwo.h"

#include <algorithm>
#include <cstring>

namespace vx {

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

Image padToPowerOfTwo(Image image) {
    if (image.empty()) return image;
    const int w = nextPowerOfTwo(image.width), h = nextPowerOfTwo(image.height);
    if (w == image.width && h == image.height) return image;
    Image padded(w, h);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < h; ++y) {
        // Rows past the end read the last one again: with height 5 padded to 8, rows 5 to 7 copy
        // row 4.
        const std::uint8_t* from = image.pixel(0, std::min(y, image.height - 1));
        std::uint8_t* to = padded.pixel(0, y);
        std::memcpy(to, from, row);
        for (int x = image.width; x < w; ++x) std::memcpy(to + static_cast<std::size_t>(x) * 4, from + row - 4, 4);
    }
    return padded;
}

}  // namespace vx
