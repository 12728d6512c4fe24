#pragma once

#include "platform/core/Component.h"

namespace vx {
class Transform;
}

// The second, unseen copy of the goalkeeper rig. It plays the save with the keeper's parameters so
// that the keeper can time its dive by the clone's state length and the sideways movement can read
// how far the save pose reaches.
class GoalKeeperClone : public vx::Component {
public:
    static inline GoalKeeperClone* share = nullptr;

    // Designer values: reference points on the clone's gloves.
    vx::Transform* _pointLeft = nullptr;
    vx::Transform* _pointRight = nullptr;

    // Sideways (x) distance of each point from the clone's own position, every physics step, m.
    float nearDistanceLeft = 0.0f;
    float nearDistanceRight = 0.0f;
    vx::Transform* cacheTrans = nullptr;  // the clone's own placement

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
};
