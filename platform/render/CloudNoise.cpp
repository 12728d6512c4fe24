/*
 * Builds one greyscale, tileable noise picture on first use and hands out the same shared texture
 * afterwards. Each pixel sums four octaves of smoothed lattice noise, each with twice the cells
 * and half the weight of the one before and a seed of its own.
 */
#include "platform/render/CloudNoise.h"

#include <cmath>
#include <cstdint>

namespace vx {

namespace {

constexpr int kSize = 128;

// A repeatable hash of the cell corner and seed, scaled to 0..1 from its low 16 bits. The second
// modulo brings negative coordinates into range: with period 4, -1 becomes 3.
float lattice(int x, int y, int period, std::uint32_t seed) {
    // Wrapped lattice coordinates keep the noise tileable.
    std::uint32_t h = static_cast<std::uint32_t>((x % period + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>((y % period + period) % period) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float valueNoise(float x, float y, int period, std::uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // Smoothstep has zero slope at both ends, so no creases show along cell borders; 0.25 becomes
    // 0.15625.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    const float a = lattice(ix, iy, period, seed), b = lattice(ix + 1, iy, period, seed);
    const float c = lattice(ix, iy + 1, period, seed), d = lattice(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

}  // namespace

const TexturePtr& cloudNoiseTexture() {
    static const TexturePtr texture = [] {
        auto t = std::make_shared<Texture>();
        t->name = "Cloud Noise";
        t->image = Image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float n = 0.0f, amplitude = 0.5f;
                for (int octave = 0; octave < 4; ++octave) {
                    const int period = 4 << octave;  // lattice cells across the tile
                    // The first octave has 4 cells of 32 pixels, the last 32 cells of 4. A whole
                    // number of cells spans the tile, so opposite edges join.
                    const float scale = static_cast<float>(period) / kSize;
                    n += amplitude * valueNoise(x * scale, y * scale, period, static_cast<std::uint32_t>(octave + 1));
                    amplitude *= 0.5f;
                }
                std::uint8_t* p = t->image.pixel(x, y);
                // 0.9375 is the sum of the weights 0.5, 0.25, 0.125 and 0.0625, so the full 0..255
                // range is available.
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(std::fmin(1.0f, n / 0.9375f) * 255.0f));
                p[3] = 255;
            }
        }
        return t;
    }();
    return texture;
}

}  // namespace vx
