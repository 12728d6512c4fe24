/*
 * Passes the panel's input to the keeper and lets the keeper's events update the panel. Toggling
 * who keeps goal does not touch the buttons directly: the keeper's control mode is written, its
 * event comes back, and OnChangeIsAIControl shows the buttons that fit. A mode change made
 * elsewhere therefore updates them too.
 */
#include "tuning/GKHorizontalFlyDebug.h"

#include "opponents/GoalKeeperHorizontalFly.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Peer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tuning/LabelText.h"

void GKHorizontalFlyDebug::awake() {
    share = this;
    // Subscribed in awake rather than start, so that a control mode written during start or at the
    // end of the first frame is already seen.
    GoalKeeperHorizontalFly::EventChangeFlyDistance.add(this, &GKHorizontalFlyDebug::OnChangeFlyDistance);
    GoalKeeperHorizontalFly::EventChangeIsAIControl.add(this, &GKHorizontalFlyDebug::OnChangeIsAIControl);
}

void GKHorizontalFlyDebug::onDestroy() {
    GoalKeeperHorizontalFly::EventChangeFlyDistance.remove(this, &GKHorizontalFlyDebug::OnChangeFlyDistance);
    GoalKeeperHorizontalFly::EventChangeIsAIControl.remove(this, &GKHorizontalFlyDebug::OnChangeIsAIControl);
    if (share == this) share = nullptr;
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
    GoalKeeperHorizontalFly& fly = vx::peer<GoalKeeperHorizontalFly>();
    // Val 0.5 becomes 2 m. The label then reads the distance back from the keeper, so it shows the
    // value actually held.
    fly.tuneFlyDistance(vx::lerp(0.0f, 4.0f, val));
    if (_labelGKDeltaDistance) _labelGKDeltaDistance->setText(tuning::plainNumber(fly._deltaDistance));
}

void GKHorizontalFlyDebug::OnChangeFlyDistance(float val) {
    // The event already carries the distance scaled to the slider's range, so 2 m arrives as 0.5
    // and needs no conversion.
    if (_sliderGKDeltaDistance) _sliderGKDeltaDistance->setValue(val);
}

void GKHorizontalFlyDebug::OnChangeIsAIControl(bool val) {
    if (_buttonGKLeft) _buttonGKLeft->setActive(!val);
    if (_buttonGKRight) _buttonGKRight->setActive(!val);
    if (_buttonShoot) _buttonShoot->setActive(val);
}

// The toggle asks whether the player keeps goal, the keeper whether the computer does, hence the
// negation.
void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) { vx::peer<GoalKeeperHorizontalFly>().IsAIControl(!val); }

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() { vx::peer<GoalKeeperHorizontalFly>().MoveGKToLeft(); }

void GKHorizontalFlyDebug::OnClick_GKMoveRight() { vx::peer<GoalKeeperHorizontalFly>().MoveGKToRight(); }
