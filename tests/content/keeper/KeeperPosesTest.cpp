/*
 * Builds keeper poses on the humanoid skeleton and checks where their joints end up: the glove at
 * the dive's target, and planted feet on the ground.
 */
#include <gtest/gtest.h>

#include "content/keeper/KeeperPoses.h"

using namespace vx;
using content::KeeperPoses;

namespace {

Vec3 joint(const KeeperPoses& poses, const Pose& p, HumanBone b) { return poses.skeleton().modelPose(p).positions[index(b)]; }

TEST(KeeperPosesTest, DivesPutTheLeadingGloveOnTheTargetAcrossTheGrid) {
    const KeeperPoses poses(Skeleton::humanoid());
    for (float d : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        for (float h : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            // The grid covers both ends and the middle of each range, 25 targets in all; the right
            // hand leads in each.
            const Pose reach = poses.dive(d, h, KeeperPoses::DivePhase::Reach);
            const Vec3 glove = joint(poses, reach, HumanBone::RightHand);
            EXPECT_LT(glm::length(glove - KeeperPoses::diveTarget(d, h)), 0.03f) << d << "," << h;
            EXPECT_GE(reach.hipsPosition.y, 0.3f);
        }
}

TEST(KeeperPosesTest, PlantedFeetStandOnTheGround) {
    const KeeperPoses poses(Skeleton::humanoid());
    // The foot joint sits above the sole, so a foot on the ground has its joint at about 0.07, not
    // at 0.
    for (const Pose& p : {poses.ready(0.0f), poses.ready(1.0f), poses.stepRight(0.0f), poses.centerSave(0.0f, 0.0f, 1.0f),
                          poses.centerSave(-1.0f, 0.5f, 1.0f)})
        for (HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) EXPECT_NEAR(joint(poses, p, foot).y, 0.07f, 0.01f);
}

}  // namespace
