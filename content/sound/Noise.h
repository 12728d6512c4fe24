#pragma once

#include <cstdint>

namespace vx::sound {

// Seeded noise for the sound generators, apart from the game's random source so clips come out the
// same on every run whatever the game has drawn.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    float uniform();                  // [0, 1)
    float range(float lo, float hi);  // [lo, hi)
    float white();                    // [-1, 1)
    float pink();                     // about -3 dB per octave, roughly -1..1

private:
    std::uint32_t next();
    std::uint64_t _state;
    float _p0 = 0, _p1 = 0, _p2 = 0, _p3 = 0, _p4 = 0, _p5 = 0, _p6 = 0;  // pink filter stages
};

}  // namespace vx::sound
