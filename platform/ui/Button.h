#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace vx {

// A push button: a click is a press and a release over the same button. The handlers are bound when
// the scene is built and run in the order they were added.
class Button : public Control {
public:
    std::vector<std::function<void()>> onClick;

    // Runs the click handlers now (scripts, keyboard shortcuts).
    void click();

protected:
    void pointerUp(Vec2 screen, bool over) override;
};

}  // namespace vx
