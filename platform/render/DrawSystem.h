#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"

namespace vx {

// Draws the frame inside tick(), after the after-frame hooks and before the end-of-frame routines,
// through the device the app installs (the window's GPU renderer). A headless run installs none,
// so it has no draw.
class DrawSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Renderer;
    // Frames a texture asked for ahead stays on the list after its last asking: a few seconds, more
    // than a screen waits for the next one it prepares (the logo for the menu, the pre-match card
    // for the duel).
    static constexpr std::uint64_t kAheadFrames = 600;

    // Draws the live runtime's scene at its current screen size.
    using Draw = std::function<void()>;

    explicit DrawSystem(Runtime&) {}

    void setDraw(Draw draw) { _draw = std::move(draw); }
    // Frames drawn so far.
    std::uint64_t framesDrawn() const { return _framesDrawn; }

    // A texture a coming screen will draw: the device uploads it in the frames before that screen,
    // a few a frame, instead of with all the others in its first frame, and keeps its copy while it
    // is on the list. Asking again for one on the list keeps it there longer.
    void uploadAhead(TexturePtr texture);
    // The textures on the list, oldest asked first.
    const std::vector<TexturePtr>& texturesAhead() const { return _ahead; }

    void render() override;

private:
    Draw _draw;
    std::uint64_t _framesDrawn = 0;
    std::vector<TexturePtr> _ahead;
    std::vector<std::uint64_t> _aheadAsked;  // the frame each of _ahead was last asked for in
};

}  // namespace vx
