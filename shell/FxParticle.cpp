/*
 * Tweens the popup and the light to full scale once, then turns the light a little every frame.
 */
#include "shell/FxParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

void FxParticle::start() {
    if (fxEffect) vx::Tweens::scale(fxEffect->transform(), {1, 1, 1}, 3.0f);
    if (endPopup) vx::Tweens::scale(endPopup->transform(), {1, 1, 1}, 0.4f).setEase(vx::Ease::OutBack);
}

void FxParticle::update() {
    // Multiplied by the frame's length, so the speed does not depend on the frame rate: 0.02 s at
    // 50 gives 1 degree.
    if (fxEffect) fxEffect->transform().rotate({0.0f, 0.0f, -(vx::Time::deltaTime() * fxSpeed)});
}
