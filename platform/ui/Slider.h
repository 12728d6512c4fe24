#pragma once

#include "platform/ui/ProgressBar.h"

namespace vx {

// A progress bar the pointer drags: a press sets the value under the pointer and dragging follows
// it. The value runs across the handle's parent (else the fill's parent, else the slider itself);
// the handle is centred on the value.
class Slider : public ProgressBar {
public:
    Widget* handle() const { return _handle; }
    void setHandle(Widget* handle);
    // The value at a screen point, clamped to 0..1.
    float valueAt(Vec2 screen) const;
    bool takesPointer() const override { return true; }

protected:
    void pointerDown(Vec2 screen) override { setValue(valueAt(screen)); }
    void pointerDrag(Vec2 screen) override { setValue(valueAt(screen)); }
    void showValue() override;

private:
    Widget* _handle = nullptr;  // a descendant of this object
};

}  // namespace vx
