/*
 * Passes a ball's contact with the goal frame to the goal detector, then to the sound and the
 * goalkeeper where those exist.
 */
#include "match/Pole.h"

#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/Peer.h"
#include "presentation/SoundManager.h"

void Pole::onCollisionEnter(const vx::Collision& collision) {
    if (collision.tag != "Ball") return;
    // Without contact points the origin is reported, and the touch still counts.
    const vx::Vec3 point = collision.contacts.empty() ? vx::Vec3(0.0f) : collision.contacts.front().point;
    vx::peer<GoalDetermine>().hitPole(_myPole, point);
    if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    // The keeper's hands let go of a ball the frame has deflected.
    if (GoalKeeper::share) GoalKeeper::share->markTouchedByPost();
}
