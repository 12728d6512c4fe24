#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Runtime.h"

namespace vx {

// Draws the frame inside tick(), after the after-frame hooks and before the end-of-frame routines,
// through the device the app installs (the window's GPU renderer). A headless run installs none,
// so it has no draw.
class DrawSystem : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Renderer;

    // Draws the live runtime's scene at its current screen size.
    using Draw = std::function<void()>;

    explicit DrawSystem(Runtime&) {}

    void setDraw(Draw draw) { _draw = std::move(draw); }
    // Frames drawn so far.
    std::uint64_t framesDrawn() const { return _framesDrawn; }

    void render() override;

private:
    Draw _draw;
    std::uint64_t _framesDrawn = 0;
};

}  // namespace vx
