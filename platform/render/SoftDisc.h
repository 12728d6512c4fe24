#pragma once

#include "platform/render/Texture.h"

namespace vx {

// A white disc whose alpha falls smoothly from 1 at the centre to 0 at the edge, 64 x 64: the
// picture of ground shadows, particles and the cross-section of trails. Made once per process.
const TexturePtr& softDiscTexture();

}  // namespace vx
