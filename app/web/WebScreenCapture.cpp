#include "app/web/WebScreenCapture.h"

#include <filesystem>

#include "platform/web/WebShare.h"

void WebScreenCapture::capture(Done done) {
    _saved.capture([done = std::move(done)](const vx::ScreenCaptureResult& result) {
        vx::ScreenCaptureResult offered = result;
        if (result.saved) {
            vx::WebShare::offerPicture(result.path);
            // The player finds it among the browser's downloads under this name; the page's own
            // file system is nowhere a player can look.
            offered.path = std::filesystem::path(result.path).filename().string();
        }
        if (done) done(offered);
    });
}
