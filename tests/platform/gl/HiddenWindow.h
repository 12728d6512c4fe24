#pragma once

#include "platform/gl/GlWindow.h"

namespace vx::test {

// What a GL test's window asks for: nobody sees it and nothing waits for the screen. samples 0 for
// pictures read back exactly, 4 to draw multisampled as the game's window does; tryGles false goes
// straight to OpenGL 3.3 core.
inline GlWindowOptions hiddenWindow(int width, int height, int samples = 0, bool tryGles = true) {
    GlWindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.samples = samples;
    options.vsync = false;
    options.tryGles = tryGles;
    return options;
}

}  // namespace vx::test
