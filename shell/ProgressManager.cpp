/*
 * awake() finds each bar's slider once, and update() offers every bar to swing() each frame with a
 * duration of its own. swing() starts a tween only on a bar at rest and takes the direction from
 * where the bar stands, so the end of one swing leads to the next.
 */
#include "shell/ProgressManager.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"

namespace {

vx::Slider* sliderOf(vx::GameObject* bar) { return bar ? bar->getComponent<vx::Slider>() : nullptr; }

// At the bottom the bar rises to full, at full it falls back.
void swing(vx::Component& owner, vx::Tween& running, vx::Slider* bar, float duration, std::optional<vx::Ease> ease) {
    if (!bar || running.isActive()) return;
    const float v = bar->value();
    float to;
    // A fall ends at 0.01, which must count as the bottom or the bar would stop there; a bar
    // resting in between, say at 0.5, starts no swing.
    if (v == 0.0f || v <= 0.01f)
        to = 1.0f;
    else if (v == 1.0f)
        to = 0.01f;
    else
        return;
    running = vx::Tweens::value(v, to, duration, [bar](float x) { bar->setValue(x); }).linkTo(owner);
    if (ease) running.setEase(*ease);
}

}  // namespace

void ProgressManager::awake() {
    greenbarTimer = sliderOf(greenBar);
    yellowbarTimer = sliderOf(yellowBar);
    redbarTimer = sliderOf(redBar);
    orangebarTimer = sliderOf(orangeBar);
    loadingbarTimer = sliderOf(loadingBar);
}

void ProgressManager::update() {
    swing(*this, _swings[0], greenbarTimer, 1.2f, vx::Ease::InOutCubic);
    swing(*this, _swings[1], yellowbarTimer, 1.5f, vx::Ease::InOutCubic);
    swing(*this, _swings[2], redbarTimer, 1.7f, vx::Ease::InOutCubic);
    swing(*this, _swings[3], orangebarTimer, 1.3f, vx::Ease::InOutCubic);
    swing(*this, _swings[4], loadingbarTimer, 3.0f, std::nullopt);
}
