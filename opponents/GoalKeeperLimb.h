#pragma once

#include "platform/core/Component.h"

class GoalKeeper;

// On each bone of the keeper that carries a collider: hands that collider's contacts to the keeper,
// whose body they are. Parts that start touching the ball in the same physics step make one touch.
class GoalKeeperLimb : public vx::Component {
public:
    GoalKeeper* _keeper = nullptr;  // set in the scene

    void onCollisionEnter(const vx::Collision& collision) override;
};
