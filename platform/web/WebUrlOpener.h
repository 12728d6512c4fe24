#pragma once

#include "platform/services/UrlOpener.h"

namespace vx {

// Opens an address in a new tab of the browser the game runs in, so the game's own tab stays.
class WebUrlOpener : public UrlOpener {
protected:
    bool openWebAddress(const std::string& url) override;
};

}  // namespace vx
