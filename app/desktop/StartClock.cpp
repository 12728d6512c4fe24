/*
 * Measures how old the process is by taking its start time from the boot clock's present reading,
 * both counted from boot. FirstFrameLog stamps each swap with that age and logs scene changes and
 * slow frames from the differences.
 */
#include "app/desktop/StartClock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace {

// This clock also runs while the machine is suspended, as the kernel's start time expects.
double bootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Field 22 of /proc/self/stat, in clock ticks since boot; the command name (field 2) may hold
// spaces, so the fields are counted after its closing parenthesis. Negative when unreadable.
double processStartSeconds() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The last parenthesis is the right one, because the command name may contain some itself.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // The text after the name begins at field 3, so the loop ends with field 22 in hand. At 100
    // ticks a second, 12345 becomes 123.45 s.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return -1.0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? std::stod(field) / static_cast<double>(ticks) : -1.0;
}

}  // namespace

double secondsSinceProcessStart() {
    static const double start = processStartSeconds();
    // With no start time the age stays 0, so no frame ever counts as slow.
    return start < 0.0 ? 0.0 : bootSeconds() - start;
}

void FirstFrameLog::afterSwap(const std::string& scene) {
    const double now = secondsSinceProcessStart();
    const double lastFrame = _lastFrame;
    _lastFrame = now;
    char line[200];
    // Only the latest scene is remembered, so going from Menu to Game and back logs a first frame
    // three times.
    if (_anyFrame && scene == _scene) {
        if (now - lastFrame >= kSlowFrame) {
            std::snprintf(line, sizeof line, "A frame of %s took %.3f s, %.3f s after start", scene.c_str(),
                          now - lastFrame, now);
            vx::Log::info(line);
        }
        return;
    }
    if (_anyFrame)
        std::snprintf(line, sizeof line, "First frame of %s %.3f s after start, %.3f s after the last frame of %s",
                      scene.c_str(), now, now - lastFrame, _scene.c_str());
    else
        std::snprintf(line, sizeof line, "First frame of %s %.3f s after start", scene.c_str(), now);
    _anyFrame = true;
    // Replaced only after the line is built, which still names the scene before.
    _scene = scene;
    vx::Log::info(line);
}
