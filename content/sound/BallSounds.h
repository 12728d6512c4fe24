#pragma once

#include "platform/audio/AudioClip.h"

namespace vx::sound {

// The ball's contacts, mono, each built from a pitched body (a falling sine) and filtered noise.
AudioClipPtr makeShoot();              // the kick: a punchy low thump with a leather pop
AudioClipPtr makeBallHitBar();         // the ball on a post: a metallic ping ringing out over a second
AudioClipPtr makeBallHitNet();         // into the net: a soft thud and the swish and rattle of the mesh
AudioClipPtr makeGoalkeeperCatch();    // gloves on the ball: a slap and a dull thud
AudioClipPtr makeBallHitPlayerWall();  // the ball on a body in the wall: a muffled thud

}  // namespace vx::sound
