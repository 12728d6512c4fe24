#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace vx {

class Widget;

// An on/off switch flipped by a click; its graphic (a check mark) is drawn only while it is on.
class Toggle : public Control {
public:
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return _isOn; }
    // Runs the handlers when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Widget* graphic() const { return _graphic; }
    void setGraphic(Widget* graphic);

protected:
    void pointerUp(Vec2 screen, bool over) override;

private:
    void showState();
    bool _isOn = false;
    Widget* _graphic = nullptr;  // a child of this object
};

}  // namespace vx
