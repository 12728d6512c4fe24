/*
 * Paints the disc on the first call and hands out that same shared texture afterwards.
 */
#include "platform/render/SoftDisc.h"

#include <algorithm>
#include <cmath>

namespace vx {

const TexturePtr& softDiscTexture() {
    static const TexturePtr texture = [] {
        constexpr int size = 64;
        auto t = std::make_shared<Texture>();
        t->name = "SoftDisc";
        t->repeat = false;
        t->image = Image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
                // The corners lie beyond radius 1, where the curve below would rise again;
                // clamping keeps them at alpha 0. Halfway out, r = 0.5 gives a = 0.5.
                const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                const float a = 1.0f - r * r * (3.0f - 2.0f * r);  // smoothstep falloff
                std::uint8_t* p = t->image.pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
            }
        }
        return t;
    }();
    return texture;
}

}  // namespace vx
