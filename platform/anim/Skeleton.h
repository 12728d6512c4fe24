#pragma once

#include <array>

#include "platform/anim/HumanBone.h"
#include "platform/core/Math.h"

namespace vx {

class Transform;

// Rest layout of the humanoid rig: where each bone sits under its parent. In rest pose every bone
// has no rotation, the character faces its +z and stands on its root (the feet at y = 0), arms
// hanging at its sides, so a clip's bone rotations read directly as turns away from standing.
class Skeleton {
public:
    // An adult of `height` metres (top of the head).
    static Skeleton humanoid(float height = 1.85f);

    float height() const { return _height; }
    // Local offset under the parent bone (the hips: under the character's object), metres.
    Vec3 restPosition(HumanBone bone) const { return _rest[index(bone)]; }
    // Where the bone's joint stands in the character's frame in rest pose.
    Vec3 restModelPosition(HumanBone bone) const;

    // Creates the bones as child objects under root, each named humanBoneName(bone), in rest pose.
    // Returns them in bone order.
    std::array<Transform*, kHumanBoneCount> build(Transform& root) const;

private:
    std::array<Vec3, kHumanBoneCount> _rest{};
    float _height = 0.0f;
};

}  // namespace vx
