#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace vx {

// A seeded stream of draws of its own, for a bot or a tool that must leave the game's shared
// Random alone. The engine is the standard's 64-bit Mersenne twister, whose raw bits every
// standard library gives alike; the draws from them are ours, so the desktop and the browser
// builds turn a seed into the same numbers and a bot plays the same game in both.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _engine(seed) {}

    std::uint64_t bits() { return _engine(); }  // the engine's next raw 64 bits
    float unit();                                // [0, 1): never 1
    float uniform(float a, float b);             // [a, b): a + (b - a) * unit()
    std::uint64_t below(std::uint64_t count);    // [0, count), unbiased; 0 when count is 0
    int uniformInt(int a, int b);                // [a, b]: both ends possible; needs a <= b
    std::size_t index(std::size_t size) { return static_cast<std::size_t>(below(size)); }  // [0, size)
    float normal(float mean, float sigma);       // Gaussian

private:
    std::mt19937_64 _engine;
};

}  // namespace vx
