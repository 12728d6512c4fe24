#include "content/scenes/PracticeTurns.h"

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Runtime.h"
#include "presentation/CameraManager.h"

void PracticeTurns::start() {
    GoalDetermine::EventFinishShoot.add(this, &PracticeTurns::shotDecided);
    prepareTurn();  // the ball took its first spot when the scene started
}

void PracticeTurns::onDestroy() { GoalDetermine::EventFinishShoot.remove(this, &PracticeTurns::shotDecided); }

void PracticeTurns::shotDecided(bool /*isGoal*/, Area /*area*/) {
    invoke("nextShot", _nextShotDelay, [this] { nextShot(); });
}

void PracticeTurns::nextShot() {
    // The same order as a duel turn: the ball first, then what places itself relative to it.
    Shoot::share->reset();
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    GoalDetermine::share->reset();
    CameraManager::share->reset();
    vx::Time::setTimeScale(1.0f);
    prepareTurn();
}

void PracticeTurns::prepareTurn() {
    Wall& wall = *Wall::share;
    wall.IsWall(true);
    wall.setWall(Shoot::share->transform().position());
    wall.SetUniform(_playerKeeps ? _playerKit : _opponentKit);
    cancelInvoke("DoShootAI");
    ShootAI::shareAI->willBeShootByUser = !_playerKeeps;
    if (_playerKeeps) invoke("DoShootAI", _computerKickDelay, [] { ShootAI::shareAI->shoot(); });
}
