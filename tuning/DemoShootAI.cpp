/*
 * Makes the computer both kick and keep goal. Each prepared turn schedules one delayed kick,
 * provided AutoShoot is on when the turn is prepared; switching it off later does not call back a
 * kick already pending.
 */
#include "tuning/DemoShootAI.h"

#include "match/RunAfter.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/ShootAI.h"
#include "platform/core/Peer.h"
#include "presentation/SwitchCamera.h"

void DemoShootAI::awake() {
    _autoShoot = forceShootByAI;
    Shoot::EventDidPrepareNewTurn.add(this, &DemoShootAI::OnNewTurn);
}

void DemoShootAI::onDestroy() { Shoot::EventDidPrepareNewTurn.remove(this, &DemoShootAI::OnNewTurn); }

void DemoShootAI::start() { startRoutine(handOverAfterFirstFrame()); }

vx::Routine DemoShootAI::handOverAfterFirstFrame() {
    // The hand-over waits for the first frame to end, so it comes after the other components'
    // start.
    co_await vx::endOfFrame();
    vx::peer<GoalKeeperHorizontalFly>().IsAIControl(true);
    vx::peer<ShootAI>().setShootByUser(false);
    vx::peer<SwitchCamera>().OnToggle_BeGoalKeeper(false);
}

void DemoShootAI::OnNewTurn() {
    // Without this, a turn prepared again within the delay would get two kicks.
    RunAfter::removeTasks(&gameObject());
    if (_autoShoot)
        RunAfter::runAfter(
            &gameObject(), [] { vx::peer<ShootAI>().shoot(); }, shootAfter);
}
