#pragma once

#include "platform/gl/GlApi.h"

#include <cstdint>
#include <unordered_map>

namespace vx {

struct Texture;

// GPU copies of textures, made on first use and remade when a texture's version changes. Copies not
// used for a while are freed, so textures the game drops do not pile up.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name to draw with; a white pixel for null or empty textures.
    GLuint get(const Texture* texture);
    // Frees copies unused for kKeepFrames frames.
    void endFrame();
    // Frees at once the copies the frame just ended did not use. After the first frame of a new
    // scene: the old scene's pictures would otherwise sit beside the new one's for kKeepFrames.
    void freeUnusedInLastFrame();
    std::size_t size() const { return _entries.size(); }
    // What the copies hold, mip levels included.
    std::size_t bytes() const { return _bytes; }
    // Puts the texture's pixels into GL texture id (bound to the active unit), mip levels and all;
    // the bytes they take.
    static std::size_t upload(GLuint id, const Texture& texture);

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    void freeUnusedFor(std::uint64_t frames);
    struct Entry {
        GLuint id = 0;
        std::uint64_t serial = 0, version = 0;
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    std::unordered_map<const Texture*, Entry> _entries;
    std::size_t _bytes = 0;
    GLuint _white = 0;
    std::uint64_t _frame = 0;
};

}  // namespace vx
