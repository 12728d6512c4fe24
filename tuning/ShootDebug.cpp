/*
 * Couples the tuning sliders to the shot controller in both directions. A slider callback scales
 * its 0..1 position onto a range held by the Shoot peer, stores the result there and prints what
 * the peer then reports. The controller's speed and control-window events run the other way,
 * turning a value back into a slider position. These handlers are attached from start until
 * onDestroy, as is the one that plays ball impact sounds.
 */
#include "tuning/ShootDebug.h"

#include <cmath>

#include "match/Shoot.h"
#include "platform/core/Collision.h"
#include "platform/core/Peer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "presentation/SoundManager.h"
#include "tuning/LabelText.h"

namespace {

std::string metres(float v) { return tuning::twoDigitsTwoDecimals(v) + "m"; }

}  // namespace

void ShootDebug::start() {
    Shoot::EventChangeSpeedZ.add(this, &ShootDebug::OnChangeSpeedZ);
    Shoot::EventChangeBallZ.add(this, &ShootDebug::OnChangeBallZ);
    Shoot::EventChangeBallX.add(this, &ShootDebug::OnChangeBallX);
    Shoot::EventChangeBallLimit.add(this, &ShootDebug::OnChangeBallControlLimit);
    Shoot::EventOnCollisionEnter.add(this, &ShootDebug::OnBallCollisionEnter);
    // The stored spot starts in the middle of both ranges.
    if (_sliderBallZ) _sliderBallZ->setValue(0.5f);
    if (_sliderBallX) _sliderBallX->setValue(0.5f);
}

// Mirrors start: a handler added there needs its remove here, or the static event keeps an entry
// for a destroyed panel.
void ShootDebug::onDestroy() {
    Shoot::EventChangeSpeedZ.remove(this, &ShootDebug::OnChangeSpeedZ);
    Shoot::EventChangeBallZ.remove(this, &ShootDebug::OnChangeBallZ);
    Shoot::EventChangeBallX.remove(this, &ShootDebug::OnChangeBallX);
    Shoot::EventChangeBallLimit.remove(this, &ShootDebug::OnChangeBallControlLimit);
    Shoot::EventOnCollisionEnter.remove(this, &ShootDebug::OnBallCollisionEnter);
}

void ShootDebug::OnChange_SlideSpeedZ(float v) {
    Shoot& s = vx::peer<Shoot>();
    s.setZVelocity(s._speedMin + (s._speedMax - s._speedMin) * v);
    if (_labelSpeedZ) _labelSpeedZ->setText(metres(s.zVelocity()));
}

void ShootDebug::OnChange_SliderBallZ(float v) {
    Shoot& s = vx::peer<Shoot>();
    // Whole metres (cut toward zero), except that the near end is the exact 16.5 m of the box.
    if (v == 0.0f)
        s.BallPositionZ(-16.5f);
    else
        s.BallPositionZ(-std::trunc(s._distanceMinZ + (s._distanceMaxZ - s._distanceMinZ) * v));
    // The spot's z is stored negative, so the sign is flipped to show a positive distance.
    if (_labelBallZ) _labelBallZ->setText(metres(-s.BallPositionZ()));
}

void ShootDebug::OnChange_SliderBallX(float v) {
    Shoot& s = vx::peer<Shoot>();
    // Cuts toward zero on both sides: with limits -10 and 10, v = 0.46 gives -0.8 and lands on 0.
    s.BallPositionX(std::trunc(s._distanceMinX + (s._distanceMaxX - s._distanceMinX) * v));
    if (_labelBallX) _labelBallX->setText(metres(s.BallPositionX()));
}

void ShootDebug::OnChange_SliderBallControlLimit(float v) {
    Shoot& s = vx::peer<Shoot>();
    // Whole steps from 0 to 10: v = 0.37 gives 3.7, stored as 3.
    s.setBallControlLimit(std::trunc(10.0f * v));
    _labelBallControlLimit->setText(tuning::plainNumber(s._ballControlLimit));
}

void ShootDebug::OnChangeSpeedZ(float value) {
    const Shoot& s = vx::peer<Shoot>();
    // Inverse of the scaling in OnChange_SlideSpeedZ: with limits 10 and 30, a speed of 25 gives
    // 0.75.
    if (_sliderVelocityZ) _sliderVelocityZ->setValue((value - s._speedMin) / (s._speedMax - s._speedMin));
    if (_labelSpeedZ) _labelSpeedZ->setText(metres(s.zVelocity()));
}

void ShootDebug::OnChangeBallControlLimit(float value) {
    _sliderBallControlLimit->setValue(value / 10.0f);
    _labelBallControlLimit->setText(tuning::plainNumber(vx::peer<Shoot>()._ballControlLimit));
}

void ShootDebug::OnBallCollisionEnter(const vx::Collision& collision) {
    SoundManager* sound = SoundManager::share;
    if (!sound) return;
    // Other tags stay silent.
    if (collision.tag == "Wall")
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
    else if (collision.tag == "Net")
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
}
