#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiDrawList.h"

namespace vx {

class Button;
class InputState;
class Runtime;
class UiSystem;

// Lets a keyboard or a pad reach every button: the arrow keys move a highlighted focus to the
// nearest shown button in that direction, Enter or Space presses it (with nothing focused, the
// screen's default button), and Backspace presses the popup's cancel button. A button counts only
// where it is the top-most thing under its own centre, so nothing behind a popup takes the focus.
// The highlight shows from the first arrow key until the pointer is used again. A key press is a
// tap at the button's centre, through the pointer like a finger's, so whatever listens to taps
// (not only the button's handlers) hears it.
class KeyboardFocus {
public:
    KeyboardFocus(UiSystem& ui, Runtime& runtime) : _ui(ui), _runtime(runtime) {}

    // Once a frame, after the pointer has been handled.
    void update(const InputState& input);
    // The highlight round the focused button, on top of every widget.
    void draw(UiDrawList& list);

    Button* focused() const { return _focused; }
    bool visible() const { return _visible && _focused; }
    // A button going away takes the focus with it.
    void forget(const Button* button);

private:
    // Shown, laid out and top-most where it stands: a tap there would press it.
    bool pressable(Button& b);
    // Pressable and one the focus may move to.
    bool reachable(Button& b);
    // The top-most such button that is wanted; a key's own button need not be focusable.
    Button* firstOf(bool (*wanted)(const Button&), bool focusableOnly = true);
    Button* topLeft();
    Button* nearestFrom(Vec2 from, Vec2 direction);
    void move(Vec2 direction);
    void press(Button& button);

    UiSystem& _ui;
    Runtime& _runtime;
    Button* _focused = nullptr;
    bool _visible = false;
    bool _tapQueued = false;  // the next press is ours, not the player's pointer
};

}  // namespace vx
