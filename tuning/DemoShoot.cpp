/*
 * Puts the demo scene back to the moment before a kick. Reset moves the ball first and then brings
 * the keeper, the goal detector, the wall and the cameras back around it.
 */
#include "tuning/DemoShoot.h"

#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Peer.h"
#include "platform/core/Transform.h"
#include "presentation/CameraManager.h"
#include "presentation/SlowMotion.h"

void DemoShoot::awake() { share = this; }

void DemoShoot::onDestroy() {
    // Another instance may already have taken over share in its awake; that one must stay.
    if (share == this) share = nullptr;
}

void DemoShoot::start() { startRoutine(setLevelAfterFirstFrame()); }

vx::Routine DemoShoot::setLevelAfterFirstFrame() {
    // Waits until the scene's start methods have run, so that this level is not overwritten by
    // them.
    co_await vx::endOfFrame();
    vx::peer<GoalKeeperLevel>().setLevel(initialGKLevel);
}

void DemoShoot::IsWallKick(bool value) {
    _isWallKick = value;
    vx::peer<Wall>().IsWall(value);
    if (value) vx::peer<Wall>().setWall(vx::peer<ShootAI>().transform().position());
}

void DemoShoot::Reset(bool shouldRandomNewPos) {
    ShootAI& ball = vx::peer<ShootAI>();
    // Both branches go through the ball's own reset; the second feeds its stored spot back in.
    if (shouldRandomNewPos)
        ball.reset();
    else
        ball.reset(ball.BallPositionX(), ball.BallPositionZ());
    vx::peer<SlowMotion>().reset();
    vx::peer<GoalKeeperHorizontalFly>().reset();
    vx::peer<GoalKeeper>().reset();
    vx::peer<GoalDetermine>().reset();
    // Comes after the ball's reset because the wall is placed from the ball's new position. A
    // scene without a wall skips this.
    if (Wall* wall = Wall::share) {
        wall->IsWall(_isWallKick);
        if (_isWallKick) wall->setWall(ball.transform().position());
    }
    vx::peer<CameraManager>().reset();
}
