/*
 * Turns the interactable, held and hovered flags into the one tint of the object's widget. Changes
 * to the flags go through setInteractable() and setPointerState(), which call applyTint().
 */
#include "platform/ui/Control.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

namespace vx {

Widget* Control::widget() const { return gameObject().getComponent<Widget>(); }

void Control::setInteractable(bool on) {
    _interactable = on;
    applyTint();
}

bool Control::isHeld() const {
    Runtime::current().system<UiSystem>().refresh();
    return _held;
}

bool Control::isHovered() const {
    Runtime::current().system<UiSystem>().refresh();
    return _hovered;
}

void Control::onDisable() { setPointerState(false, false); }

void Control::setPointerState(bool held, bool hovered) {
    // Stops here when nothing changed, as applyTint() asks for a new layout.
    if (held == _held && hovered == _hovered) return;
    _held = held;
    _hovered = hovered;
    applyTint();
}

void Control::applyTint() {
    Widget* w = widget();
    if (!w) return;
    Widget::layoutInputChanged();  // the tint carries to the children at layout
    // The first match wins: a control disabled while held shows the disabled tint.
    if (!_interactable)
        w->_tint = _tints.disabled;
    else if (_held)
        w->_tint = _tints.pressed;
    else if (_hovered)
        w->_tint = _tints.hover;
    else
        w->_tint = _tints.normal;
}

}  // namespace vx
