/*
 * Puts each recorder on its own object; buildGameScene runs this before the stage so both hear the
 * ball's first placement.
 */
#include "content/props/Recorders.h"

#include "platform/core/GameObject.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"

namespace content {

Recorders buildRecorders() {
    Recorders r;
    r.shot = &vx::GameObject::create("Shoot Record").addComponent<ShootRecord>();
    r.keeper = &vx::GameObject::create("GoalKeeper Record").addComponent<GoalKeeperRecord>();
    return r;
}

}  // namespace content
