/*
 * Turns held keys and on-screen buttons into at most one sideways step call per frame while the
 * player keeps goal.
 */
#include "opponents/GoalKeeperSteering.h"

#include "opponents/GoalKeeperHorizontalFly.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"

void GoalKeeperSteering::awake() {
    GoalKeeperHorizontalFly::EventChangeIsAIControl.add(this, &GoalKeeperSteering::OnChangeIsAIControl);
}

void GoalKeeperSteering::start() {
    // The event reports only changes, so the state at scene start has to be fetched here.
    if (GoalKeeperHorizontalFly::share) OnChangeIsAIControl(GoalKeeperHorizontalFly::share->IsAIControl());
}

void GoalKeeperSteering::onDestroy() {
    GoalKeeperHorizontalFly::EventChangeIsAIControl.remove(this, &GoalKeeperSteering::OnChangeIsAIControl);
    vx::Runtime::current().input().setVirtualTouches(0);
}

void GoalKeeperSteering::OnChangeIsAIControl(bool isAIControl) {
    if (_buttons) _buttons->setActive(!isAIControl);
}

void GoalKeeperSteering::update() {
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share;
    const bool steering = fly && !fly->IsAIControl();
    const bool keyLeft = steering && (vx::Input::getKey(vx::Key::Left) || vx::Input::getKey(vx::Key::A));
    const bool keyRight = steering && (vx::Input::getKey(vx::Key::Right) || vx::Input::getKey(vx::Key::D));
    // Set before the early return, so that the count drops to 0 once the player no longer steers,
    // even with a key still down.
    vx::Runtime::current().input().setVirtualTouches(static_cast<int>(keyLeft) + static_cast<int>(keyRight));
    if (!steering) return;
    // Left is tested first and wins when both sides are held.
    if (keyLeft || (_buttonLeft && _buttonLeft->isHeld()))
        fly->MoveGKToLeft();
    else if (keyRight || (_buttonRight && _buttonRight->isHeld()))
        fly->MoveGKToRight();
}
