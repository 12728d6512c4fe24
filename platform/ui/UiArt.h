#pragma once

#include "platform/render/Image.h"

namespace vx {

// The generic sprites of the screens, drawn white (to be tinted) with smooth edges from distance
// fields; sizes in pixels. Shades are grey levels, so a tinted button still shows its bevel.
Image uiRoundedRect(int width, int height, float radius);
// A rounded rectangle lit from above, darker toward the bottom, with a darker lip along the bottom.
Image uiButton(int width, int height, float radius);
Image uiCircle(int diameter);
Image uiRing(int diameter, float thickness);
// A filled triangle pointing left (direction -1), right (1) or down (0).
Image uiArrow(int size, int direction);
Image uiCheck(int size);

}  // namespace vx
