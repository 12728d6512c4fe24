/*
 * Flips a stored state on release over the control and keeps the graphic's enabled flag matching
 * it; handlers run last, and only on a real change.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Handlers.h"
#include "platform/ui/Widget.h"

namespace vx {

void Toggle::setIsOn(bool on) {
    if (on == _isOn) return;
    setIsOnWithoutNotify(on);
    callHandlers(onValueChanged, on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    _isOn = on;
    showState();
}

void Toggle::setGraphic(Widget* graphic) {
    _graphic = graphic;
    showState();
}

void Toggle::showState() {
    if (_graphic) _graphic->setEnabled(_isOn);
}

void Toggle::pointerUp(Vec2, bool over) {
    if (over) setIsOn(!_isOn);
}

}  // namespace vx
