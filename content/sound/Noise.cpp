/*
 * Turns a seed into a repeatable stream of noise: next() steps a 64-bit state, uniform() scales
 * the result, and the other shapes build on uniform(). All draws share that state, so an added or
 * reordered call shifts the ones after it.
 */
#include "content/sound/Noise.h"

namespace vx::sound {

Noise::Noise(std::uint32_t seed) : _state(0x9E3779B97F4A7C15ull ^ seed) {}

// splitmix64: small, fast and well mixed even for neighbouring seeds.
std::uint32_t Noise::next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// 24 bits fit a float exactly, so the top value is 16777215 / 16777216, just under 1.
float Noise::uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
float Noise::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
float Noise::white() { return uniform() * 2.0f - 1.0f; }

// Paul Kellet's refined pink filter over white noise.
float Noise::pink() {
    const float w = white();
    _p0 = 0.99886f * _p0 + w * 0.0555179f;
    _p1 = 0.99332f * _p1 + w * 0.0750759f;
    _p2 = 0.96900f * _p2 + w * 0.1538520f;
    _p3 = 0.86650f * _p3 + w * 0.3104856f;
    _p4 = 0.55000f * _p4 + w * 0.5329522f;
    _p5 = -0.7616f * _p5 - w * 0.0168980f;
    const float out = _p0 + _p1 + _p2 + _p3 + _p4 + _p5 + _p6 + w * 0.5362f;
    // Stored after the sum, so this stage adds the previous call's white sample.
    _p6 = w * 0.115926f;
    return out * 0.2f;
}

}  // namespace vx::sound
