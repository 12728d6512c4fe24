#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace content {

// Places the widget on its object one way on a landscape screen and another way on a portrait one,
// and follows the screen when it turns or is resized, so one menu serves 1280 x 720 and 720 x 1280.
class OrientationLayout : public vx::Component {
public:
    struct Placement {
        vx::Anchor anchor = vx::Anchor::Center;
        vx::Vec2 position{0.0f};
        vx::Vec2 size{100.0f};
        float fontSize = 0.0f;  // a label's em height, reference pixels; 0: left as it is
    };
    Placement landscape;
    Placement portrait;

    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void update() override { apply(); }

private:
    void apply();
};

}  // namespace content
