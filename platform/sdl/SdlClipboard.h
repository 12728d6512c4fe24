#pragma once

#include "platform/services/Clipboard.h"

namespace vx {

// The desktop's clipboard through SDL (X11, Wayland, the offscreen driver).
class SdlClipboard : public Clipboard {
public:
    bool setText(const std::string& text) override;
};

}  // namespace vx
