#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"

// Known leaks outside our code: the D-Bus library SDL loads for its desktop services.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    // No sound card or X server needed; a developer may still pick other drivers.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the terminal stays readable.
    vx::Log::setQuiet(true);
    return RUN_ALL_TESTS();
}
