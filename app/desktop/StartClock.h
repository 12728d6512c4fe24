#pragma once

#include <string>

// Seconds since this process was started by the system, so start-up can be read from the log:
// the kernel's start time of the process (10 ms steps) against the boot clock. Counts the time the
// loader spends on the shared libraries, which a clock read in main() would miss.
double secondsSinceProcessStart();

// Logs, once per scene, when that scene's first frame was on the screen: "First frame of Logo
// 0.412 s after start"; after the first, with the wait since the last frame of the scene before,
// which stood on the screen while this one loaded; and each frame that held the screen still for
// kSlowFrame or more: "A frame of Game took 1.204 s, 9.815 s after start". Called after each swap.
class FirstFrameLog {
public:
    static constexpr double kSlowFrame = 0.1;  // seconds: the longest frame the game allows itself

    void afterSwap(const std::string& scene);

private:
    bool _anyFrame = false;
    std::string _scene;
    double _lastFrame = 0.0;  // seconds after start of the last swap
};
