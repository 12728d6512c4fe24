#include "content/scenes/PracticeTurns.h"

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Peer.h"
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
    vx::peer<SoundManager>().playSoundSFX(forThePlayer ? SOUND_NAME::Crowd_Goal : SOUND_NAME::Crowd_Out);
    invoke("nextShot", _nextShotDelay, [this] { nextShot(); });
}

void PracticeTurns::nextShot() {
    // The same order as a duel turn: the ball first, then what places itself relative to it.
    vx::peer<Shoot>().reset();
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    vx::peer<GoalDetermine>().reset();
    vx::peer<CameraManager>().reset();
    vx::peer<SlowMotion>().reset();
    prepareTurn();
}

void PracticeTurns::changeRole(bool playerKeeps) {
    _playerKeeps = playerKeeps;
    cancelInvoke("nextShot");
    nextShot();
}

void PracticeTurns::prepareTurn() {
    Wall& wall = vx::peer<Wall>();
    wall.IsWall(true);
    wall.setWall(vx::peer<Shoot>().transform().position());
    wall.SetUniform(_playerKeeps ? _playerKit : _opponentKit);
    cancelInvoke("DoShootAI");
    vx::peer<ShootAI>().setShootByUser(!_playerKeeps);
    if (_playerKeeps) invoke("DoShootAI", _computerKickDelay, [] { vx::peer<ShootAI>().shoot(); });
}
