#include "tuning/DemoGoalKeeper.h"

#include "match/RunAfter.h"
#include "match/Shoot.h"
#include "opponents/ShootAI.h"
#include "platform/core/Peer.h"
#include "presentation/SwitchCamera.h"
#include "tuning/GKHorizontalFlyDebug.h"

void DemoGoalKeeper::awake() {
    _autoShoot = forceGKAtInit;
    Shoot::EventDidPrepareNewTurn.add(this, &DemoGoalKeeper::OnNewTurn);
}

void DemoGoalKeeper::onDestroy() { Shoot::EventDidPrepareNewTurn.remove(this, &DemoGoalKeeper::OnNewTurn); }

void DemoGoalKeeper::start() { startRoutine(takeGoalAfterFirstFrame()); }

vx::Routine DemoGoalKeeper::takeGoalAfterFirstFrame() {
    co_await vx::endOfFrame();
    // Keeping goal gives the keeper the human level; the back view looks over its shoulders.
    vx::peer<GKHorizontalFlyDebug>().OnToggle_BeGoalKeeper(forceGKAtInit);
    vx::peer<SwitchCamera>().OnToggle_BeGoalKeeper(forceGKAtInit);
}

// Pending kicks are not cancelled first: a turn prepared before the kick came gets two.
void DemoGoalKeeper::OnNewTurn() {
    if (_autoShoot)
        RunAfter::runAfter(
            &gameObject(), [] { vx::peer<ShootAI>().shoot(); }, shootAfter);
}
