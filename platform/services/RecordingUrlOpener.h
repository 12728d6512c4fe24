#pragma once

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace vx {

// A browser for runs without a desktop (tests, headless): keeps every address it was asked to open,
// and opens nothing.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool openWebAddress(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace vx
