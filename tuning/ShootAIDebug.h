#pragma once

#include "platform/core/Component.h"

namespace vx {
class Label;
class Slider;
}  // namespace vx

// Shooter panel: the computer's side, curve level and difficulty, a readout of the last path's
// curve offset, the switch that lets the player shoot against the computer keeper, and a kick.
class ShootAIDebug : public vx::Component {
public:
    // Designer values.
    vx::Label* _labelCurve = nullptr;
    vx::Slider* _sliderCurveRange = nullptr;  // may be absent

    void start() override;
    void onDestroy() override;

    // The computer shooter's event: the sideways offset of its new path, m.
    void onChange_CurveRange(float val);
    // Drop-down callback: 0 left, 1 right, any other value both.
    void onValueChanged_PopupShootDirection(int val);
    void onChange_CurveLevel(float val);
    void onChange_Difficulty(float val);
    // Toggle callback: with the computer in goal, on lets the player shoot.
    void onChange_TestForceGKAI(bool val);
    void OnClick_Shoot();
};
