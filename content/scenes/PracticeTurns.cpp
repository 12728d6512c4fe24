#include "content/scenes/PracticeTurns.h"

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "platform/core/Runtime.h"
#include "presentation/CameraManager.h"

void PracticeTurns::start() { GoalDetermine::EventFinishShoot.add(this, &PracticeTurns::shotDecided); }

void PracticeTurns::onDestroy() { GoalDetermine::EventFinishShoot.remove(this, &PracticeTurns::shotDecided); }

void PracticeTurns::shotDecided(bool /*isGoal*/, Area /*area*/) {
    invoke("nextShot", _nextShotDelay, [this] { nextShot(); });
}

void PracticeTurns::nextShot() {
    // The same order as a duel turn: the ball first, then what places itself relative to it.
    Shoot::share->reset();
    GoalDetermine::share->reset();
    CameraManager::share->reset();
    vx::Time::setTimeScale(1.0f);
}
