#pragma once

#include <memory>

#include "platform/gl/GlScreenCapture.h"

// Screen capture in the browser: the frame is saved as on the desktop, in the page's file system,
// and then handed to the player as a download (or to the browser's share sheet).
class WebScreenCapture : public vx::ScreenCapture {
public:
    explicit WebScreenCapture(std::string folder) : _saved(std::move(folder)) {}

    void capture(Done done) override;
    void afterRender(const vx::GlRenderer& renderer, int width, int height) {
        _saved.afterRender(renderer, width, height);
    }

private:
    vx::GlScreenCapture _saved;
};
