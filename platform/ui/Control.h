#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace vx {

// Base of the widgets the pointer drives (buttons, toggles, sliders, drop-downs). It sits on an
// object with a Widget, which becomes a hit target, and tints that widget and everything under it
// while the pointer hovers over it, holds it down, or while the control is not interactable. A press
// that lands on a child widget (a button's label) goes to the nearest control above it.
class Control : public Component {
public:
    struct Tints {
        Vec4 normal{1.0f};
        Vec4 hover{0.92f, 0.92f, 0.92f, 1.0f};
        Vec4 pressed{0.75f, 0.75f, 0.75f, 1.0f};
        Vec4 disabled{0.6f, 0.6f, 0.6f, 0.6f};
    };

    // A control that is not interactable still blocks the pointer but ignores it.
    bool interactable() const { return _interactable; }
    void setInteractable(bool on);
    Tints& tints() { return _tints; }

    // The Widget on this control's object (null when there is none).
    Widget* widget() const;
    // True while the primary pointer, pressed on this control, is held down over it.
    bool isHeld() const;
    bool isHovered() const;  // the pointer is over it, not pressed (a mouse)
    bool takesPointerNow() const { return isActiveAndEnabled() && _interactable; }
    // Controls that only show a value (a progress bar) let the pointer through.
    virtual bool takesPointer() const { return true; }

protected:
    friend class UiSystem;
    // The pointer, in screen pixels, for a press that began on this control.
    virtual void pointerDown(Vec2 /*screen*/) {}
    virtual void pointerDrag(Vec2 /*screen*/) {}
    virtual void pointerUp(Vec2 /*screen*/, bool /*over*/) {}
    void onDisable() override;

private:
    void setPointerState(bool held, bool hovered);
    void applyTint();

    bool _interactable = true;
    Tints _tints;
    bool _held = false, _hovered = false;
};

}  // namespace vx
