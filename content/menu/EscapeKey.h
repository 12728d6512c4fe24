#pragma once

#include "platform/core/Component.h"

namespace vx {
class Button;
}

namespace content {

// Escape presses the button while it is shown: the way back from a screen that Backspace (a pad's
// B) already leaves through the button's cancel action. The duel keeps Escape for its pause.
class EscapeKey : public vx::Component {
public:
    vx::Button* button = nullptr;  // set by the screen's builder

    void update() override;
};

}  // namespace content
