#include "content/scenes/PracticeTurns.h"

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Transform.h"
#include "presentation/CameraManager.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"

void PracticeTurns::start() {
    GoalDetermine::EventFinishShoot.add(this, &PracticeTurns::shotDecided);
    prepareTurn();  // the ball took its first spot when the scene started
}

void PracticeTurns::onDestroy() { GoalDetermine::EventFinishShoot.remove(this, &PracticeTurns::shotDecided); }

void PracticeTurns::shotDecided(bool isGoal, Area /*area*/) {
    // The crowd is on the player's side, as in a duel.
    const bool forThePlayer = isGoal != _playerKeeps;
    SoundManager::share->playSoundSFX(forThePlayer ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out);
    invoke("nextShot", _nextShotDelay, [this] { nextShot(); });
}

void PracticeTurns::nextShot() {
    // The same order as a duel turn: the ball first, then what places itself relative to it.
    Shoot::share->reset();
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    GoalDetermine::share->reset();
    CameraManager::share->reset();
    SlowMotion::share->reset();
    prepareTurn();
}

void PracticeTurns::changeRole(bool playerKeeps) {
    _playerKeeps = playerKeeps;
    cancelInvoke("nextShot");
    nextShot();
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
