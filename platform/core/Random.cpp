/*
 * Advances one global 64-bit state by a fixed step per draw and scrambles the result, so equal
 * seeds give equal sequences of draws.
 */
#include "platform/core/Random.h"

namespace vx {

namespace {
std::uint64_t g_state = 0x853c49e6748fea9bULL;

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed(std::uint64_t seed) { g_state = seed; }

std::uint64_t Random::nextBits() { return splitmix(g_state); }

float Random::value() {
    // 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    constexpr std::uint64_t kMax = (1ULL << 24) - 1;
    return static_cast<float>(nextBits() >> 40) / static_cast<float>(kMax);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int. For (3, 7) the span is 4, and bits of 10
    // give 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(nextBits() % span));
}

}  // namespace vx
