#include "platform/gl/GlUploadAhead.h"

#include <chrono>

#include "platform/gl/GlTextureCache.h"

namespace vx {

void GlUploadAhead::run(GlTextureCache& cache, const std::vector<TexturePtr>& textures) {
    if (textures.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    const auto start = std::chrono::steady_clock::now();
    for (const TexturePtr& t : textures) {
        // Getting a copy that is up only marks it as in use (microseconds); one that is not goes
        // up now. Uploads go in the list's order, so those after the point where the share ran
        // out are not up yet (or are drawn this frame, which keeps them itself).
        cache.get(t.get());
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= kShareSeconds) return;
    }
}

}  // namespace vx
