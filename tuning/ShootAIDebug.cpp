/*
 * Hands the panel's choices to the computer shooter, which holds them until a kick. Only the curve
 * value flows back, through an event that moves the slider and its readout.
 */
#include "tuning/ShootAIDebug.h"

#include "opponents/ShootAI.h"
#include "platform/core/Peer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tuning/LabelText.h"

void ShootAIDebug::start() { ShootAI::EventChangeCurveRange.add(this, &ShootAIDebug::onChange_CurveRange); }

void ShootAIDebug::onDestroy() { ShootAI::EventChangeCurveRange.remove(this, &ShootAIDebug::onChange_CurveRange); }

void ShootAIDebug::onChange_CurveRange(float val) {
    if (!_sliderCurveRange) return;
    const ShootAI& ai = vx::peer<ShootAI>();
    // Maps the curve from the shooter's left and right limits to 0..1: with limits -2 and 2, a
    // value of 1 gives 3 / 4 = 0.75. The two limits must differ.
    _sliderCurveRange->setValue((val - ai._maxLeft) / (ai._maxRight - ai._maxLeft));
    _labelCurve->setText(tuning::fourDecimals(val));
}

void ShootAIDebug::onValueChanged_PopupShootDirection(int val) {
    // Entry 0 is left and 1 is right; any other entry means both.
    vx::peer<ShootAI>().setShootDirection(val == 1   ? SDirection::Right
                                          : val == 0 ? SDirection::Left
                                                     : SDirection::Both);
}

void ShootAIDebug::onChange_CurveLevel(float val) { vx::peer<ShootAI>().setCurveLevel(val); }

void ShootAIDebug::onChange_Difficulty(float val) { vx::peer<ShootAI>().setDifficulty(val); }

void ShootAIDebug::onChange_TestForceGKAI(bool val) { vx::peer<ShootAI>().setShootByUser(val); }

void ShootAIDebug::OnClick_Shoot() {
    ShootAI& ai = vx::peer<ShootAI>();
    // Kicks at once with the direction, curve level and difficulty the shooter holds at this
    // moment.
    ai.shoot(ai._shootDirection, ai._curveLevel, ai._difficulty);
}
