#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace vx {

inline std::uint64_t nextTextureSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// A picture the renderer can draw with. The device layer uploads it on first use and again when
// version changes, so game code may edit the pixels and bump the version.
struct Texture {
    std::string name;
    Image image;
    bool repeat = true;    // wrap outside 0..1 (grass, net); false clamps (sprites, flags)
    bool smooth = true;    // linear filtering with mipmaps; false for pixel-exact sprites
    std::uint64_t version = 1;
    // Unique to each texture made, so the device never takes a new texture for a freed one that
    // lay at the same address.
    std::uint64_t serial = nextTextureSerial();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vx
