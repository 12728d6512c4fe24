/*
 * Moves the keeper along x through a shot and decides who steers it. While the keeper is idle or
 * stepping, each frame recomputes a fly from its current x toward the target. Once "save" plays,
 * those stored points are blended by the state's normalised time, and a timed slide may follow.
 * The kick and finish events open and close the shot, while control changes go through the level,
 * which sets the fly distance in turn.
 */
#include "opponents/GoalKeeperHorizontalFly.h"

#include <algorithm>
#include <cmath>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperClone.h"
#include "opponents/GoalKeeperLevel.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace {

constexpr const char* kMove = "move";  // integer: −1 steps toward positive x, +1 toward negative x

}  // namespace

void GoalKeeperHorizontalFly::awake() {
    share = this;
    _isShoot = false;
    _cachedTrans = &transform();
}

void GoalKeeperHorizontalFly::start() {
    _goalKeeper = gameObject().getComponent<GoalKeeper>();
    _animator = gameObject().getComponent<vx::Animator>();
    // A provisional distance: the switch to computer control at the end of the frame applies a
    // level, whose own fly distance replaces it.
    setFlyDistance(0.5f);
    Shoot::EventShoot.add(this, &GoalKeeperHorizontalFly::eventShoot);
    GoalDetermine::EventFinishShoot.add(this, &GoalKeeperHorizontalFly::finishShoot);
    startRoutine(takeControlAtEndOfFrame());
}

vx::Routine GoalKeeperHorizontalFly::takeControlAtEndOfFrame() {
    co_await vx::endOfFrame();
    IsAIControl(true);
}

void GoalKeeperHorizontalFly::onDestroy() {
    Shoot::EventShoot.remove(this, &GoalKeeperHorizontalFly::eventShoot);
    GoalDetermine::EventFinishShoot.remove(this, &GoalKeeperHorizontalFly::finishShoot);
    if (share == this) share = nullptr;
}

void GoalKeeperHorizontalFly::IsAIControl(bool value) {
    _isAIControl = value;
    // The level is applied before the event below, so its listeners already find the new fly
    // distance.
    if (GoalKeeperLevel* levels = GoalKeeperLevel::share) {
        if (value)
            levels->setGKPreviousLevel();
        else
            levels->setGKControlByHuman();
    }
    EventChangeIsAIControl.raise(value);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance.raise(distance * 0.25f);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() { _animator->setInteger(kMove, -1); }

void GoalKeeperHorizontalFly::MoveGKToRight() { _animator->setInteger(kMove, 1); }

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0.0f;
    justFinishSaving = false;
    _isShoot = false;
}

void GoalKeeperHorizontalFly::eventShoot() {
    // Clearing _flyComputed makes a dive that precedes any calm frame compute its own points.
    _isShoot = true;
    _flyComputed = false;
}

void GoalKeeperHorizontalFly::finishShoot(bool /*isGoal*/, Area /*area*/) { _isShoot = false; }

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    const float keeperX = _cachedTrans->position().x;
    const float dx = _goalKeeper->_ballTarget->position().x - keeperX;
    _sign = dx >= 0.0f ? 1.0f : -1.0f;

    const GoalKeeperClone& clone = vx::peer<GoalKeeperClone>();
    // A direction of exactly 0 means the target is toward negative x, the keeper's right; any
    // other value uses the left glove's reach.
    const float reach = _goalKeeper->targetDirection() == 0.0f ? clone.nearDistanceRight : clone.nearDistanceLeft;
    const float maxFly = reach + _deltaDistance;

    if (_isAIControl) {
        _animator->setInteger(kMove, 0);
        // With reach 1.0 and _deltaDistance 0.5, maxFly is 1.5 and stepping starts beyond 1.5 −
        // 0.35 = 1.15 m. The sign is negated because "move" counts against x.
        if (std::fabs(dx) > maxFly - kAIStepFactor * _deltaDistance)
            _animator->setInteger(kMove, static_cast<int>(-_sign));
    }

    // The same as clamping |dx| to [0, maxFly], and defined even if a panel sets a negative distance.
    deltaX = std::min(std::fabs(dx), maxFly) - reach;
    // With those numbers, a target 2 m away gives deltaX 0.5, and one 0.4 m away gives −0.6: the
    // body shifts away so the outstretched glove meets the ball.
    beginX = keeperX;
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2.0f * deltaX;
    _flyComputed = true;
}

bool GoalKeeperHorizontalFly::isCalmOrStepping() const {
    const std::string& state = _animator->currentStateName(0);
    return state == "idle" || state == "move left" || state == "move right";
}

void GoalKeeperHorizontalFly::setKeeperX(float x) {
    vx::Vec3 p = _cachedTrans->position();
    p.x = x;
    _cachedTrans->setPosition(p);
}

void GoalKeeperHorizontalFly::update() {
    if (_isShoot) {
        if (isCalmOrStepping()) {
            calculateFlyingDistance();
        } else if (_animator->isInState("save")) {
            const float t = _animator->currentNormalizedTime(0);
            // A dive in the first physics step after the kick comes before any calm frame of this
            // shot: without this the keeper would fly between the last shot's points.
            if (!_flyComputed || (t < 0.5f && _superGoalKeeper)) calculateFlyingDistance();
            valX = vx::lerp(beginX, endX, _curve.evaluate(t));
            setKeeperX(valX);
            normalizedTime = t;
            isSaving = true;
            justFinishSaving = false;
        } else {
            isSaving = false;
        }
        // Set only when isSaving drops from true to false, so one save starts one slide.
        if (previousIsSaving && !isSaving) justFinishSaving = true;
        previousIsSaving = isSaving;
    } else if (_isAIControl && _animator->enabled()) {
        _animator->setInteger(kMove, 0);
    }

    // Outside the shot branch, so a slide already begun continues after the shot is decided.
    if (justFinishSaving) moveAfterSave();

    // Steering lasts only while a finger is down: with none the keeper stops stepping.
    if (!_isAIControl && isCalmOrStepping() && vx::Input::touchCount() == 0 && _animator->enabled())
        _animator->setInteger(kMove, 0);
}

void GoalKeeperHorizontalFly::moveAfterSave() {
    const float dt = vx::Time::deltaTime();
    _postSaveMoveDurationDeltaTime += dt;
    if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
        _postSaveMoveDurationDeltaTime = 0.0f;
        justFinishSaving = false;
        _isShoot = false;
    }
    // The closing frame still moves. A deltaX of 0.5 slides at 1 m/s, about 1 m over a one-second
    // duration; a negative deltaX slides away from the target's side.
    setKeeperX(_cachedTrans->position().x + dt * _postSaveMoveSpeed * _sign);
}
