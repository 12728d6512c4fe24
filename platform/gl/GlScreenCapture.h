#pragma once

#include <string>
#include <vector>

#include "platform/services/ScreenCapture.h"

namespace vx {

class GlRenderer;

// Screen capture on the desktop: a request is answered right after the next frame has been drawn,
// with that frame's pixels written as "valdorix-<date>-<time>.png" in the pictures folder.
class GlScreenCapture : public ScreenCapture {
public:
    explicit GlScreenCapture(std::string folder) : _folder(std::move(folder)) {}

    void capture(Done done) override { _pending.push_back(std::move(done)); }
    // Called by the window's loop after drawing a frame of width x height pixels.
    void afterRender(const GlRenderer& renderer, int width, int height);
    // A path in the folder that no file has yet.
    std::string freshPath() const;

private:
    std::string _folder;
    std::vector<Done> _pending;
};

}  // namespace vx
