#pragma once

#include <string>
#include <vector>

#include "platform/services/Clipboard.h"

namespace vx {

// A clipboard for runs without a desktop: keeps every text it was given.
class RecordingClipboard : public Clipboard {
public:
    std::vector<std::string> texts;

    bool setText(const std::string& text) override {
        texts.push_back(text);
        return true;
    }
};

}  // namespace vx
