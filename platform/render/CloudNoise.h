#pragma once

#include "platform/render/Texture.h"

namespace vx {

// Soft, tileable value noise (four octaves) in the red channel, 128 x 128: what the sky's clouds are
// drawn from. Made once per process.
const TexturePtr& cloudNoiseTexture();

}  // namespace vx
