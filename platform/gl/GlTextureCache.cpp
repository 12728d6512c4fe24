#include "platform/gl/GlTextureCache.h"

#include "platform/render/MipLevel.h"
#include "platform/render/Texture.h"

namespace vx {

std::size_t GlTextureCache::upload(GLuint id, const Texture& t) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top row first, so texture coordinate v = 0 is the top of the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.image.width, t.image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.image.rgba.data());
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    std::size_t bytes = t.image.rgba.size();
    if (t.smooth) {
        // The levels are made here rather than by glGenerateMipmap: a software driver compiles its
        // mipmap code on the first call for each kind of texture, 55-85 ms a kind, in the frame
        // that first shows one.
        Image level;
        const Image* from = &t.image;
        for (GLint i = 1; from->width > 1 || from->height > 1; ++i) {
            level = nextMipLevel(*from);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
            bytes += level.rgba.size();
            from = &level;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return bytes;
}

GlTextureCache::GlTextureCache() {
    Texture white;
    white.image = Image(1, 1);
    white.image.rgba = {255, 255, 255, 255};
    white.smooth = false;
    glGenTextures(1, &_white);
    upload(_white, white);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, e] : _entries) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &_white);
}

GLuint GlTextureCache::get(const Texture* texture) {
    if (!texture) return _white;
    // A copy up to date needs no pixels: a texture may have let them go once uploaded.
    if (const auto it = _entries.find(texture);
        it != _entries.end() && it->second.serial == texture->serial && it->second.version == texture->version) {
        it->second.lastUsed = _frame;
        return it->second.id;
    }
    if (texture->pixels().empty()) return _white;
    Entry& e = _entries[texture];
    if (!e.id) glGenTextures(1, &e.id);
    const std::size_t bytes = upload(e.id, *texture);
    _bytes = _bytes - e.bytes + bytes;
    e.bytes = bytes;
    e.serial = texture->serial;
    e.version = texture->version;
    texture->uploaded();
    e.lastUsed = _frame;
    return e.id;
}

void GlTextureCache::endFrame() {
    ++_frame;
    freeUnusedFor(kKeepFrames);
}

void GlTextureCache::freeUnusedInLastFrame() { freeUnusedFor(1); }

// Frees the copies last used more than `frames` frames ago (1: before the frame just ended).
void GlTextureCache::freeUnusedFor(std::uint64_t frames) {
    std::erase_if(_entries, [&](auto& kv) {
        if (_frame - kv.second.lastUsed <= frames) return false;
        glDeleteTextures(1, &kv.second.id);
        _bytes -= kv.second.bytes;
        return true;
    });
}

}  // namespace vx
