#pragma once

#include "platform/core/Component.h"

namespace vx {

// Holds an opacity for the widget on its object and applies it every frame, so a tween can drive
// one plain value while the widget and everything under it fade.
class AlphaController : public Component {
public:
    float alpha = 1.0f;  // 0 transparent .. 1 opaque

    void awake() override { apply(); }
    void lateUpdate() override { apply(); }

private:
    void apply();
};

}  // namespace vx
