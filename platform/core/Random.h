#pragma once

#include <cstdint>

namespace vx {

// The one seeded random source of all game randomness, so a test or a replay can fix the seed.
class Random {
public:
    static void seed(std::uint64_t seed);
    static std::uint64_t nextBits();
    static float value();                 // [0, 1], both ends possible
    static float range(float a, float b);  // [a, b], both ends possible
    static int range(int a, int b);        // [a, b): never b; a when b <= a
};

}  // namespace vx
