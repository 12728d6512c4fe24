#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vx {

struct Texture;

// One textured, tinted rectangle of the 2D layer, in screen pixels with the origin at the
// bottom-left. The widget system fills the list each frame back to front; the renderer draws it
// over the 3D scene in that order.
struct UiQuad {
    Vec2 min{0.0f}, max{0.0f};          // corners in pixels
    Vec2 uvMin{0.0f}, uvMax{1.0f};      // texture coordinates, v = 0 at the top row of the image
    Vec4 color{1.0f};                   // multiplies the texture; alpha blends
    const Texture* texture = nullptr;   // null: plain colour
    Vec4 clip{-1.0f};                   // scissor (x0, y0, x1, y1) in pixels; x0 < 0: none
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    void clear() { quads.clear(); }
};

}  // namespace vx
