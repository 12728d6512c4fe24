/*
 * Answers screenshot requests with PNG files. Requests queue up as callbacks, and afterRender()
 * takes the whole queue at once, so all the callers waiting on a frame share one file and one
 * result. It reads the framebuffer and therefore has to run before the swap.
 */
#include "platform/gl/GlScreenCapture.h"

#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/PngFile.h"

namespace vx {

std::string GlScreenCapture::freshPath() const {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = _folder + "/valdorix-" + stamp + ".png";
    // A second shot within the same second gets "-2", a third "-3".
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = _folder + "/valdorix-" + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

void GlScreenCapture::afterRender(const GlRenderer& renderer, int width, int height) {
    if (_pending.empty()) return;
    // A callback that asks for another capture then queues it for a later frame instead of growing
    // the vector being looped over.
    std::vector<Done> answering;
    answering.swap(_pending);
    ScreenCaptureResult result;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    result.path = freshPath();
    result.saved = writePng(renderer.readPixels(width, height), result.path, result.error);
    if (result.saved)
        Log::info("Screenshot saved to " + result.path);
    else
        Log::error("Screenshot not saved: " + result.error);
    for (auto& done : answering)
        if (done) done(result);
}

}  // namespace vx
