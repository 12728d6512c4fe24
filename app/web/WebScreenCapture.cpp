#include "app/web/WebScreenCapture.h"

#include "platform/web/WebShare.h"

void WebScreenCapture::capture(Done done) {
    _saved.capture([done = std::move(done)](const vx::ScreenCaptureResult& result) {
        if (result.saved) vx::WebShare::offerPicture(result.path);
        if (done) done(result);
    });
}
