#pragma once

#include "platform/render/Image.h"

namespace vx::art {

// The surfaces of the stadium and the ball. The ones that repeat over a large surface
// (grass, crowd, net) tile seamlessly in both directions.

// A classic ball, black pentagons on white, mapped equirectangularly: 256 x 128,
// x = longitude from -180 degrees, y = latitude from the north pole.
Image makeBallTexture();

// Mown grass: eight stripes of two greens across x with fine speckle, 256 x 256, tileable.
Image makeGrassTexture();

// Sky gradient, 32 x 256: deep blue at the top row down to a pale haze at the horizon.
Image makeSkyTexture();

// Stands full of spectators: staggered rows of heads over coloured shirts, 256 x 256, tileable.
Image makeCrowdTexture();

// Goal net: a white square mesh on transparent, four meshes across, 64 x 64, tileable.
Image makeNetTexture();

// Advertising boards: bright panels with simple emblems, 512 x 64 for 16 m of board.
Image makeBoardTexture();

// The goal icon shown over the goal: its gold ring with rays (128 x 128), and the centre for an
// ordinary goal (a ball) and for a high-score goal (a gold star on red), both 64 x 64.
Image makeGoalIconRing();
Image makeGoalIconBall();
Image makeGoalIconStar();

}  // namespace vx::art
