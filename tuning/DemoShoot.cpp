/*
 * Prepares demo shots: Reset() places the ball first, then resets slow motion, keeper, goal
 * decision, wall and camera. The wall-kick choice is remembered, so later resets put the wall up
 * again.
 */
#include "tuning/DemoShoot.h"

#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Transform.h"
#include "presentation/CameraManager.h"
#include "presentation/SlowMotion.h"

void DemoShoot::awake() { share = this; }

void DemoShoot::onDestroy() {
    // Clears share only if it still points here, so a newer instance stays registered.
    if (share == this) share = nullptr;
}

void DemoShoot::start() { startRoutine(setLevelAfterFirstFrame()); }

vx::Routine DemoShoot::setLevelAfterFirstFrame() {
    co_await vx::endOfFrame();
    GoalKeeperLevel::share->setLevel(initialGKLevel);
}

void DemoShoot::IsWallKick(bool value) {
    _isWallKick = value;
    Wall::share->IsWall(value);
    if (value) Wall::share->setWall(ShootAI::shareAI->transform().position());
}

void DemoShoot::Reset(bool shouldRandomNewPos) {
    ShootAI& ball = *ShootAI::shareAI;
    if (shouldRandomNewPos)
        ball.reset();
    else
        ball.reset(ball._ballPostitionX, ball._ballPostitionZ);
    SlowMotion::share->reset();
    GoalKeeperHorizontalFly::share->reset();
    GoalKeeper::share->reset();
    GoalDetermine::share->reset();
    if (Wall* wall = Wall::share) {
        wall->IsWall(_isWallKick);
        // The wall is set from the ball's position, so this must follow ball.reset().
        if (_isWallKick) wall->setWall(ball.transform().position());
    }
    CameraManager::share->reset();
}
