#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
    // Mutable: a texture left to make fills it in on its first use (see pixels()).
    mutable Image image;
    // When set, the pixels are made on first use instead of up front: the device asks for them when
    // it uploads, so a run that never draws (headless) never pays for the art. Set image.width and
    // image.height beforehand where the size is wanted sooner (sprites); make must give that size.
    mutable std::function<Image()> make;
    // With make: the pixels are let go once the device holds its copy, and make gives them again
    // should the device need them again (it frees the copies of textures it has not drawn for a
    // while). For pictures that are quick to make again: those read back from the art cache.
    bool dropPixelsAfterUpload = false;
    bool repeat = true;    // wrap outside 0..1 (grass, net); false clamps (sprites, flags)
    bool smooth = true;    // linear filtering with mipmaps; false for pixel-exact sprites
    std::uint64_t version = 1;
    // Unique to each texture made, so the device never takes a new texture for a freed one that
    // lay at the same address.
    std::uint64_t serial = nextTextureSerial();

    // The picture, made now if it was left to make (or its pixels were let go).
    const Image& pixels() const {
        if (make && image.rgba.empty()) {
            image = make();
            if (!dropPixelsAfterUpload) make = nullptr;
        }
        return image;
    }
    // Told by the device once its copy holds the pixels; lets them go when make can give them again.
    void uploaded() const {
        if (!dropPixelsAfterUpload || !make) return;
        image.rgba = std::vector<std::uint8_t>();
        letGo = true;
    }
    // The pixels were made, uploaded and let go: make reads them back, with no worker to wait for.
    bool pixelsLetGo() const { return letGo && image.rgba.empty(); }

private:
    mutable bool letGo = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vx
