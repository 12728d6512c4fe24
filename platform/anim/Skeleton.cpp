/*
 * Holds the rig's rest offsets and uses them to place joints, solve limbs and create the bone
 * objects. modelPose() accumulates local rotations and offsets from the hips outward; reach()
 * starts from its result, solves the limb in the character's frame and converts the turns back
 * into the pose's local rotations. The forward loops rely on parents preceding their children in
 * bone order.
 */
#include "platform/anim/Skeleton.h"

#include <string>

#include "platform/anim/TwoBoneIK.h"
#include "platform/core/GameObject.h"

namespace vx {

Skeleton Skeleton::humanoid(float height) {
    // Offsets for a 1.85 m adult: hips at 0.98 m, shoulders at 1.47 m, an arm of 0.57 m to the wrist
    // and a leg of 0.85 m from hip joint to ankle.
    const float s = height / 1.85f;
    Skeleton k;
    k._height = height;
    // Offsets are scaled evenly with the height. Down the leg they add up to 0.98 - 0.06 - 0.43 -
    // 0.42 = 0.07, so at 1.85 m the ankle joint stands 0.07 m above the root.
    auto set = [&k, s](HumanBone b, float x, float y, float z) { k._rest[index(b)] = Vec3(x, y, z) * s; };
    set(HumanBone::Hips, 0.0f, 0.98f, 0.0f);
    set(HumanBone::Spine, 0.0f, 0.10f, 0.0f);
    set(HumanBone::Chest, 0.0f, 0.20f, 0.0f);
    set(HumanBone::Neck, 0.0f, 0.22f, 0.0f);
    set(HumanBone::Head, 0.0f, 0.09f, 0.0f);
    set(HumanBone::LeftShoulder, -0.04f, 0.17f, 0.0f);
    set(HumanBone::LeftUpperArm, -0.15f, 0.02f, 0.0f);
    set(HumanBone::LeftLowerArm, 0.0f, -0.30f, 0.0f);
    set(HumanBone::LeftHand, 0.0f, -0.27f, 0.0f);
    set(HumanBone::LeftUpperLeg, -0.10f, -0.06f, 0.0f);
    set(HumanBone::LeftLowerLeg, 0.0f, -0.43f, 0.0f);
    set(HumanBone::LeftFoot, 0.0f, -0.42f, 0.0f);
    // Only the left limbs are set above; the right ones are copied with x negated, so
    // LeftUpperArm's -0.15 becomes 0.15 for RightUpperArm.
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        const HumanBone b = humanBone(i);
        const HumanBone m = mirrorBone(b);
        if (m != b && humanBoneName(b).starts_with("Left")) {
            const Vec3 p = k._rest[i];
            k._rest[index(m)] = Vec3(-p.x, p.y, p.z);
        }
    }
    return k;
}

// Plain addition is enough because no bone is rotated in rest pose. For the default height,
// LeftHand ends at x = -0.19, y = 0.90.
Vec3 Skeleton::restModelPosition(HumanBone bone) const {
    Vec3 p = _rest[index(bone)];
    for (auto parent = humanBoneParent(bone); parent; parent = humanBoneParent(*parent)) p += _rest[index(*parent)];
    return p;
}

Skeleton::ModelPose Skeleton::modelPose(const Pose& pose) const {
    ModelPose m;
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {  // parents come before their children
        const auto parent = humanBoneParent(humanBone(i));
        if (!parent) {
            // The hips take their position from the pose, not from the rest offset, so a
            // default-constructed pose puts them at the origin.
            m.positions[i] = pose.hipsPosition;
            m.rotations[i] = pose.rotations[i];
            continue;
        }
        const std::size_t p = index(*parent);
        // The offset is fixed in the parent's frame, so the parent's accumulated rotation carries
        // it along.
        m.positions[i] = m.positions[p] + m.rotations[p] * _rest[i];
        m.rotations[i] = m.rotations[p] * pose.rotations[i];
    }
    return m;
}

// The bone needs three ancestors, since each parent is dereferenced unchecked: LeftHand leads to
// the lower arm, upper arm and shoulder, LeftFoot to the lower leg, upper leg and hips.
void Skeleton::reach(Pose& pose, HumanBone end, const Vec3& target, const Vec3& bendHint) const {
    const HumanBone middle = *humanBoneParent(end);
    const HumanBone upper = *humanBoneParent(middle);
    const HumanBone above = *humanBoneParent(upper);
    const ModelPose m = modelPose(pose);
    const TwoBoneLimb limb{m.positions[index(upper)], m.positions[index(middle)], m.positions[index(end)]};
    const TwoBoneTurns turns = solveTwoBoneIK(limb, target, 1.0f, bendHint);
    // Back to local rotations: the middle bone hangs from the upper one, which has not turned yet.
    const Quat upperModel = m.rotations[index(upper)];
    // The turns are in the character's frame, so they multiply from the left, and the parent's
    // inverse makes the result local. Using the upper bone's new rotation here would cancel its
    // swing for the middle bone, which is meant to inherit it.
    pose.rotations[index(middle)] = glm::normalize(glm::inverse(upperModel) * turns.middleTurn * m.rotations[index(middle)]);
    pose.rotations[index(upper)] =
        glm::normalize(glm::inverse(m.rotations[index(above)]) * turns.upperTurn * upperModel);
}

std::array<Transform*, kHumanBoneCount> Skeleton::build(Transform& root) const {
    std::array<Transform*, kHumanBoneCount> bones{};
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        const HumanBone b = humanBone(i);
        const auto parent = humanBoneParent(b);
        // The parent's entry is already filled because it comes earlier in bone order; only the
        // hips go directly under root.
        Transform* under = parent ? bones[index(*parent)] : &root;
        GameObject& go = GameObject::create(std::string(humanBoneName(b)), under);
        go.transform().setLocalPosition(_rest[i]);
        bones[i] = &go.transform();
    }
    return bones;
}

}  // namespace vx
