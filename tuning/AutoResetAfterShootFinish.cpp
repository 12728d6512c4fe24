#include "tuning/AutoResetAfterShootFinish.h"

#include "match/GoalDetermine.h"
#include "match/RunAfter.h"
#include "match/Shoot.h"
#include "platform/core/Peer.h"
#include "tuning/DemoShoot.h"

void AutoResetAfterShootFinish::start() {
    _randomNewPos = true;
    GoalDetermine::EventFinishShoot.add(this, &AutoResetAfterShootFinish::OnShootFinished);
    Shoot::EventDidPrepareNewTurn.add(this, &AutoResetAfterShootFinish::OnNewTurn);
}

void AutoResetAfterShootFinish::onDestroy() {
    GoalDetermine::EventFinishShoot.remove(this, &AutoResetAfterShootFinish::OnShootFinished);
    Shoot::EventDidPrepareNewTurn.remove(this, &AutoResetAfterShootFinish::OnNewTurn);
}

void AutoResetAfterShootFinish::OnShootFinished(bool /*isGoal*/, Area /*area*/) {
    RunAfter::runAfter(
        &gameObject(), [this] { vx::peer<DemoShoot>().Reset(_randomNewPos); }, resetAfter);
}

// A shot prepared by a button cancels the pending reset; the reset's own placement lands here too
// and only disposes of the action that is running.
void AutoResetAfterShootFinish::OnNewTurn() { RunAfter::removeTasks(&gameObject()); }
