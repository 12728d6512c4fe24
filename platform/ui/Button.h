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

    // Keys and pads: a focusable button can take the keyboard focus; with none focused, Enter
    // presses the shown default button (a screen's "play"), and Back presses the shown cancel
    // button (a popup's close). Buttons the game already binds to keys are not focusable: the
    // arrows pass them by, while Enter and Back still press one that is the default or the cancel.
    bool focusable = true;
    bool defaultAction = false;
    bool cancelAction = false;
    // The focus ring follows a round or pill-shaped button's outline instead of its rectangle.
    bool roundFocus = false;

    // Runs the click handlers now (scripts, keyboard shortcuts).
    void click();

protected:
    void pointerUp(Vec2 screen, bool over) override;
};

}  // namespace vx
