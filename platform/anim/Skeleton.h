#pragma once

#include <array>

#include "platform/anim/HumanBone.h"
#include "platform/anim/Pose.h"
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

    // Where every bone's joint stands and how it is turned in the character's frame for a pose.
    struct ModelPose {
        std::array<Vec3, kHumanBoneCount> positions{};
        std::array<Quat, kHumanBoneCount> rotations{};
    };
    ModelPose modelPose(const Pose& pose) const;
    // Bends the limb ending in `end` (a hand or a foot) so that its end joint reaches `target` (in the
    // character's frame), or reaches straight toward it when too far; a straight limb bends toward
    // bendHint. Used to author poses from where the hands should be.
    void reach(Pose& pose, HumanBone end, const Vec3& target, const Vec3& bendHint) const;

    // Creates the bones as child objects under root, each named humanBoneName(bone), in rest pose.
    // Returns them in bone order.
    std::array<Transform*, kHumanBoneCount> build(Transform& root) const;

private:
    std::array<Vec3, kHumanBoneCount> _rest{};
    float _height = 0.0f;
};

}  // namespace vx
