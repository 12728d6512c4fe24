#pragma once

#include "platform/render/Image.h"

namespace vx::art {

enum class InboxIcon { Message, Achievement, Heart, Coins, Back };

// A round button with a white icon, `diameter` pixels; `dim` greys it out (an entry already read).
Image makeInboxButton(InboxIcon icon, bool dim, int diameter = 112);
// A red counter badge with a white digit, 64 pixels square.
Image makeCountBadge(int count);
// A gold five-pointed star with a light edge, for the end popup, 128 pixels square.
Image makeEndStar();

}  // namespace vx::art
