#pragma once

#include "platform/services/Clipboard.h"

namespace vx {

// The browser's clipboard. The browser writes it a moment later and may refuse (no focus, no
// permission); a refusal is logged in the console, as the answer comes after the call.
class WebClipboard : public Clipboard {
public:
    bool setText(const std::string& text) override;
};

}  // namespace vx
