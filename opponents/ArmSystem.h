#pragma once

namespace vx {
class Transform;
}

// One arm chain of the goalkeeper rig (upper arm, forearm, hand), set in the scene. The replay
// records and restores these bones.
struct ArmSystem {
    vx::Transform* bone1 = nullptr;
    vx::Transform* bone2 = nullptr;
    vx::Transform* bone3 = nullptr;
};
