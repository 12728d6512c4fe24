#pragma once

#include "platform/render/Image.h"

namespace vx::art {

inline constexpr int kShirtNumberSize = 64;  // pixels, square

// Shirt number n (0..99) as thick white strokes with a thin dark edge, on a transparent 64 x 64
// texture; an empty image for any other n. The wall wears 2..21 ("Numbers/number" + n).
Image makeShirtNumber(int n);

}  // namespace vx::art
