#pragma once

#include <cstdint>

namespace vx {

// The clocks of a runtime, advanced once a frame; read through the Time facade.
struct TimeState {
    float deltaTime = 0.0f;           // game seconds of this frame
    float unscaledDeltaTime = 0.0f;   // real seconds of this frame
    double time = 0.0;                // game seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;     // game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's game time, before scaling
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

}  // namespace vx
