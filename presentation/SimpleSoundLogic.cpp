/*
 * Listens to three match events and passes each to SoundManager as a one-shot effect. It keeps no
 * state; whether anything is heard is decided by SoundManager's switch and mute settings.
 */
#include "presentation/SimpleSoundLogic.h"

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Peer.h"
#include "presentation/SoundManager.h"

void SimpleSoundLogic::start() {
    Shoot::EventShoot.add(this, &SimpleSoundLogic::OnShoot);
    GoalKeeper::EventBallHitGK.add(this, &SimpleSoundLogic::OnBallHitGK);
    GoalDetermine::EventFinishShoot.add(this, &SimpleSoundLogic::OnGoal);
}

// Mirrors start(): a handler added there must be removed here, or the static event would still
// refer to this object after it is gone.
void SimpleSoundLogic::onDestroy() {
    Shoot::EventShoot.remove(this, &SimpleSoundLogic::OnShoot);
    GoalKeeper::EventBallHitGK.remove(this, &SimpleSoundLogic::OnBallHitGK);
    GoalDetermine::EventFinishShoot.remove(this, &SimpleSoundLogic::OnGoal);
}

void SimpleSoundLogic::OnShoot() { vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Shoot); }

void SimpleSoundLogic::OnBallHitGK() { vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::GoalKeeper_Catch); }

void SimpleSoundLogic::OnGoal(bool isGoal, Area area) {
    // A miss makes no sound here.
    if (!isGoal) return;
    vx::peer<SoundManager>().playSoundSFX(isCriticalArea(area) ? SOUND_NAME::Ball_Hit_Goal_Extra
                                                           : SOUND_NAME::Ball_Hit_Goal);
}
