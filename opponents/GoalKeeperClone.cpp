/*
 * Refreshes the reach that calculateFlyingDistance reads, from each glove point's x offset; a
 * point that isn't set leaves its distance unchanged.
 */
#include "opponents/GoalKeeperClone.h"

#include <cmath>

#include "platform/core/Transform.h"

void GoalKeeperClone::awake() {
    share = this;
    cacheTrans = &transform();
}

void GoalKeeperClone::fixedUpdate() {
    const float x = cacheTrans->position().x;
    if (_pointLeft) nearDistanceLeft = std::fabs(_pointLeft->position().x - x);
    if (_pointRight) nearDistanceRight = std::fabs(_pointRight->position().x - x);
}

void GoalKeeperClone::onDestroy() {
    if (share == this) share = nullptr;
}
