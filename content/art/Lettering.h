#pragma once

#include <string_view>

#include "content/art/Canvas.h"
#include "platform/render/Image.h"

namespace vx::art {

// How painted lettering looks: the fill runs from `top` to `bottom` over the letters' height, an
// outline of `outlineWidth` pixels rings them, and a shadow offset by `shadowOffset` pixels (y down)
// and softened over `shadowBlur` pixels lies under both. Sizes are em heights in pixels.
struct LetterStyle {
    float size = 48.0f;
    bool bold = true;
    Rgba top{255, 255, 255};
    Rgba bottom{255, 255, 255};
    Rgba outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    Rgba shadow{0, 0, 0, 0};
    float shadowOffsetX = 0.0f, shadowOffsetY = 4.0f;
    float shadowBlur = 0.0f;
    float slant = 0.0f;     // sideways lean, pixels of x per pixel of height (0.2: a sporty italic)
    float tracking = 0.0f;  // extra pixels between letters
    float maxWidth = 0.0f;  // > 0: the size shrinks until the lettering fits this width
};

// Paints UTF-8 lettering into an image, centred on (cx, cy) (the middle of the capital height), in
// DejaVu Sans with VL PGothic behind it for Japanese. Lettering is part of the generated artwork (the
// title, buttons and panels in each language); screen texts that change are labels instead.
void paintLettering(Image& image, std::string_view text, float cx, float cy, const LetterStyle& style);

// Width in pixels that the lettering takes at a size, outline excluded.
float letteringWidth(std::string_view text, float size, bool bold, float tracking = 0.0f);

}  // namespace vx::art
