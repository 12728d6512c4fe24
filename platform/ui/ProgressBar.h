#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace vx {

class Widget;

// A bar that shows a value from 0 to 1: its fill widget spans that fraction of the fill's parent,
// from the left. It does not take the pointer; a Slider is one that does.
class ProgressBar : public Control {
public:
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return _value; }
    // Clamped to 0..1; the handlers run only when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    Widget* fill() const { return _fill; }
    void setFill(Widget* fill);
    bool takesPointer() const override { return false; }

protected:
    virtual void showValue();

private:
    float _value = 0.0f;
    Widget* _fill = nullptr;  // a descendant of this object
};

}  // namespace vx
