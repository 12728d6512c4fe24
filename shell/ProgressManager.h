#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace vx {
class GameObject;
class Slider;
}  // namespace vx

// Five decorative bars of the loading screen, each swinging between 0.01 and 1 on its own period.
// They show activity, not the real progress of the load. A bar starts its next swing only when
// the last one has ended: a fresh tween every frame at the bottom would hold it there for ever.
class ProgressManager : public vx::Component {
public:
    vx::GameObject* greenBar = nullptr;
    vx::GameObject* yellowBar = nullptr;
    vx::GameObject* redBar = nullptr;
    vx::GameObject* orangeBar = nullptr;
    vx::GameObject* loadingBar = nullptr;

    vx::Slider* greenbarTimer = nullptr;
    vx::Slider* yellowbarTimer = nullptr;
    vx::Slider* redbarTimer = nullptr;
    vx::Slider* orangebarTimer = nullptr;
    vx::Slider* loadingbarTimer = nullptr;

    void awake() override;
    void update() override;

private:
    std::array<vx::Tween, 5> _swings;  // the running swing of each bar, in the order above
};
