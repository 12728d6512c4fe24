#pragma once

#include <functional>
#include <string>

namespace vx {

struct ScreenCaptureResult {
    bool saved = false;
    std::string path;   // the PNG written, when saved
    std::string error;  // what went wrong, when not
};

// A picture of the screen as it is drawn, saved as a PNG in the player's pictures folder. The
// answer comes once the next frame has been drawn (at once where nothing is drawn).
class ScreenCapture {
public:
    using Done = std::function<void(const ScreenCaptureResult&)>;
    virtual ~ScreenCapture() = default;
    virtual void capture(Done done) = 0;
};

}  // namespace vx
