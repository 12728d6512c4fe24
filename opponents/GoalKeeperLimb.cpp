/*
 * Passes a bone's collisions to the keeper, if one is set.
 */
#include "opponents/GoalKeeperLimb.h"

#include "opponents/GoalKeeper.h"

void GoalKeeperLimb::onCollisionEnter(const vx::Collision& collision) {
    if (_keeper) _keeper->onPartCollisionEnter(collision);
}
