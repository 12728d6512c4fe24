#pragma once

#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace vx {

struct Texture;

// One textured, tinted rectangle of the 2D layer, in screen pixels with the origin at the
// bottom-left. The widget system fills the list each frame back to front; the renderer draws it
// over the 3D scene in that order, with straight (not premultiplied) alpha blending.
struct UiQuad {
    Vec2 min{0.0f}, max{0.0f};         // corners in pixels before rotation
    Vec2 uvMin{0.0f}, uvMax{1.0f};     // uvMin at the top-left corner (min.x, max.y), uvMax at the
                                       // bottom-right (max.x, min.y); v = 0 is the image's top row
    Vec4 color{1.0f};                  // multiplies the texture; alpha blends
    const Texture* texture = nullptr;  // null: plain colour
    Vec4 clip{-1.0f};                  // scissor (x0, y0, x1, y1) in pixels; x0 < 0: none
    float angle = 0.0f;                // radians, counter-clockwise about the rectangle's centre

    // The four corners counter-clockwise from the bottom-left, rotated, and their texture
    // coordinates; the renderer draws these as two triangles (0, 1, 2) and (0, 2, 3).
    void corners(Vec2 position[4], Vec2 uv[4]) const {
        const Vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        for (int i = 0; i < 4; ++i)
            position[i] = c + Vec2(local[i].x * cs - local[i].y * sn, local[i].x * sn + local[i].y * cs);
        uv[0] = {uvMin.x, uvMax.y};
        uv[1] = uvMax;
        uv[2] = {uvMax.x, uvMin.y};
        uv[3] = uvMin;
    }
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    void clear() { quads.clear(); }
};

}  // namespace vx
