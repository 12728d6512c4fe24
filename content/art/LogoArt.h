#pragma once

#include "platform/render/Image.h"

namespace vx::art {

// The game's emblem: a ball curling over a gold ring on a night-blue disc, 512 pixels square,
// transparent outside the ring. The icons and the logo screen are drawn from it.
Image makeLogoEmblem(int size = 512);

// A night-blue backdrop that brightens toward the middle, for the logo and loading screens.
Image makeLogoBackdrop();
// Its colour halfway between the glow and the edge, red, green and blue 0..255: what the window
// shows before its first frame is drawn.
inline constexpr unsigned char kLogoBackdropShade[3] = {20, 42, 84};

}  // namespace vx::art
