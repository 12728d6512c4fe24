#pragma once

#include "platform/core/Component.h"

namespace vx {
class Label;
class Slider;
struct Collision;
}  // namespace vx

// The shot panel: four sliders with their readouts for the shot controller's forward speed, the
// ball's spot and the length of the control window, and the wall and net sounds of the ball.
class ShootDebug : public vx::Component {
public:
    // Designer values; each may be absent except the control-window slider and label.
    vx::Slider* _sliderVelocityZ = nullptr;
    vx::Slider* _sliderBallZ = nullptr;
    vx::Slider* _sliderBallX = nullptr;
    vx::Slider* _sliderBallControlLimit = nullptr;
    vx::Label* _labelSpeedZ = nullptr;
    vx::Label* _labelBallZ = nullptr;
    vx::Label* _labelBallX = nullptr;
    vx::Label* _labelBallControlLimit = nullptr;

    void start() override;
    void onDestroy() override;

    // Slider callbacks, v in 0..1.
    void OnChange_SlideSpeedZ(float v);
    void OnChange_SliderBallZ(float v);
    void OnChange_SliderBallX(float v);
    void OnChange_SliderBallControlLimit(float v);

    // The shot controller's events.
    void OnChangeSpeedZ(float value);
    void OnChangeBallZ(float /*value*/) {}
    void OnChangeBallX(float /*value*/) {}
    void OnChangeBallControlLimit(float value);
    void OnBallCollisionEnter(const vx::Collision& collision);
};
