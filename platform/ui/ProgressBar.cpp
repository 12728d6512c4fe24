/*
 * Keeps a clamped value and shows it by moving the fill's right anchor, with both setters storing
 * it through setValueWithoutNotify().
 */
#include "platform/ui/ProgressBar.h"

#include "platform/ui/Handlers.h"
#include "platform/ui/Widget.h"

namespace vx {

void ProgressBar::setValue(float value) {
    value = clamp01(value);
    // Compared after clamping, so setting 1.5 on a full bar runs no handlers.
    if (value == _value) return;
    setValueWithoutNotify(value);
    callHandlers(onValueChanged, _value);
}

void ProgressBar::setValueWithoutNotify(float value) {
    _value = clamp01(value);
    showValue();
}

void ProgressBar::setFill(Widget* fill) {
    _fill = fill;
    showValue();
}

void ProgressBar::showValue() {
    if (!_fill) return;
    _fill->setAnchors({0.0f, 0.0f}, {_value, 1.0f});
}

}  // namespace vx
