#pragma once

#include "platform/services/UrlOpener.h"

namespace vx {

// The system browser through SDL_OpenURL, which hands the address to the desktop's launcher as one
// argument, never to a shell.
class SdlUrlOpener : public UrlOpener {
protected:
    bool openWebAddress(const std::string& url) override;
};

}  // namespace vx
