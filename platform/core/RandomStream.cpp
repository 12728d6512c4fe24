#include "platform/core/RandomStream.h"

#include <cassert>
#include <cmath>

namespace vx {

namespace {

// The full 128-bit product of two 64-bit numbers, from 32-bit halves.
void multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t a0 = a & 0xffffffffULL, a1 = a >> 32, b0 = b & 0xffffffffULL, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffULL) + (p10 & 0xffffffffULL);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    low = a * b;
}

}  // namespace

// All 64 bits rounded to the nearest float over 2^64; a draw that rounds up to 1 becomes the
// float just below it. These are the draws the desktop build made before they were ours, so
// seeds and recordings from then still play the same.
float RandomStream::unit() {
    const float u = static_cast<float>(bits()) / 18446744073709551616.0f;
    return u >= 1.0f ? 0x1.fffffep-1f : u;
}

float RandomStream::uniform(float a, float b) { return unit() * (b - a) + a; }

// Lemire's multiply-and-reject: the high half of bits * count, drawing again only for the few
// low halves that would favour some results.
std::uint64_t RandomStream::below(std::uint64_t count) {
    std::uint64_t high = 0, low = 0;
    multiply(bits(), count, high, low);
    if (low < count) {
        const std::uint64_t threshold = (0 - count) % count;
        while (low < threshold) multiply(bits(), count, high, low);
    }
    return high;
}

int RandomStream::uniformInt(int a, int b) {
    assert(a <= b);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

// Marsaglia's polar method in float. Each draw makes a pair and keeps one of it, so a draw's
// numbers depend on nothing but the bits it takes. sqrt is exact everywhere; log agrees between
// the C libraries in all but the rarest last digit.
float RandomStream::normal(float mean, float sigma) {
    float x = 0.0f, y = 0.0f, r2 = 0.0f;
    do {
        x = 2.0f * unit() - 1.0f;
        y = 2.0f * unit() - 1.0f;
        r2 = x * x + y * y;
    } while (r2 > 1.0f || r2 == 0.0f);
    const float scale = std::sqrt(-2.0f * std::log(r2) / r2);
    return y * scale * sigma + mean;
}

}  // namespace vx
