/*
 * Poses a humanoid, lets the right hand reach a target and compares the computed model positions
 * with the bones built in the scene, so both ways of working out a pose have to agree.
 */
#include <gtest/gtest.h>

#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

using namespace vx;

TEST(SkeletonTest, ModelPoseMatchesTheBuiltBonesAndReachPutsTheHandOnTarget) {
    Runtime rt;
    const Skeleton rig = Skeleton::humanoid();
    EXPECT_NEAR(rig.restModelPosition(HumanBone::LeftUpperArm).y, 1.47f, 1e-4f);
    EXPECT_LT(rig.restModelPosition(HumanBone::LeftHand).x, 0.0f);  // the character's left is its -x

    Pose pose;
    pose.hipsPosition = {0.3f, 0.7f, 0.1f};
    pose.rotations[index(HumanBone::Hips)] = quatFromEuler({10, 0, -40});
    pose.rotations[index(HumanBone::Chest)] = quatFromEuler({15, 5, 0});
    const Vec3 target{0.9f, 1.4f, 0.2f};  // 0.5 m from the right shoulder
    // Changes the pose in place, so modelPose() and the bones below must read it afterwards.
    rig.reach(pose, HumanBone::RightHand, target, Vec3(0, 0, -1));
    const Skeleton::ModelPose m = rig.modelPose(pose);
    EXPECT_LT(glm::length(m.positions[index(HumanBone::RightHand)] - target), 1e-3f);

    GameObject& go = GameObject::create("Figure");
    const auto bones = rig.build(go.transform());
    // The figure's root is not moved, so world and model positions can be compared directly. Only
    // the hips take a position from the pose.
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) bones[i]->setLocalRotation(pose.rotations[i]);
    bones[index(HumanBone::Hips)]->setLocalPosition(pose.hipsPosition);
    for (std::size_t i = 0; i < kHumanBoneCount; ++i)
        EXPECT_LT(glm::length(bones[i]->position() - m.positions[i]), 1e-4f) << humanBoneName(humanBone(i));
}
