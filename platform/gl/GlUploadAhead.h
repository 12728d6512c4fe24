#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace vx {

class GlTextureCache;

// Uploads the textures a coming screen will draw (DrawSystem::texturesAhead()) in the frames
// before it, so that screen's first frame does not carry all of them: a software driver takes
// 2-25 ms an upload. Each frame, before its first draw, it uploads those not yet up while the
// frame's share lasts (at least one a frame) and keeps the copies of those already up from being
// freed.
class GlUploadAhead {
public:
    // Seconds of a frame given to uploads ahead: a light frame (the logo's, the pre-match card's)
    // stays well under the longest the game allows.
    static constexpr double kShareSeconds = 0.008;

    static void run(GlTextureCache& cache, const std::vector<TexturePtr>& textures);
};

}  // namespace vx
