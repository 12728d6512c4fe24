#pragma once

#include <string>

namespace vx {

// The system clipboard: the text a player can paste into any other program.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool setText(const std::string& text) = 0;  // false when the system refused it
};

}  // namespace vx
