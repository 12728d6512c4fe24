/*
 * Checks that a shot is recorded frame by frame and replayed as it was, for the ball and for the
 * goalkeeper. A test prepares a turn, kicks, and lets frames run while the recorders add one entry
 * per frame; a replay is then started by a flag on the ball recorder or by Replay() on the
 * keeper's. The tests of the fixture share one stage and its recorders, so a setting changed on
 * them must be put back. Preparing a turn ends a running keeper recording or replay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "content/Scenes.h"
#include "content/props/Recorders.h"
#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperRootMotion.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/CameraManager.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"
#include "tests/support/StageSuite.h"

using vx::Vec3;

namespace {

// The match stage with both recorders; every test kicks a computer shot of its own.
class ShotReplayTest : public StageSuite<ShotReplayTest> {
protected:
    static void SetUpTestSuite() {
        StageSuite<ShotReplayTest>::SetUpTestSuite();
        // The recorders are added once the stage stands, and one frame runs before the first test
        // uses them.
        content::buildRecorders();
        rt->tick(kFrame);
    }

    void SetUp() override {
        // The stage outlives each test, so the starting conditions are set again here: a fixed
        // seed makes the random choices repeatable, the computer takes the shot, and there is no
        // wall.
        vx::Random::seed(99);
        ShootAI::shareAI->willBeShootByUser = false;
        stage.wall->IsWall(false);
    }

    ShootRecord& ball() const { return *ShootRecord::share; }
    GoalKeeperRecord& keeper() const { return *GoalKeeperRecord::share; }
    vx::Transform& ballTransform() const { return ShootAI::shareAI->transform(); }

    // A new turn at (x, z), as a demo prepares one.
    void prepare(float x, float z) {
        // The ball is placed first, because the camera reset at the end lines the cameras up with
        // it. Three frames then let the new turn settle before a test goes on.
        ShootAI::shareAI->reset(x, z);
        GoalKeeperHorizontalFly::share->reset();
        GoalKeeper::share->reset();
        GoalDetermine::share->reset();
        CameraManager::share->reset();
        frames(3);
    }
    void kick() { ShootAI::shareAI->shoot(SDirection::Right, 0.5f, 0.3f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->tick(kFrame);
    }
    // Kicks and runs until the ball recorder has stopped by itself (or the frames run out).
    void kickAndRecord() {
        kick();
        // The limit of 300 frames keeps a recorder that fails to stop from hanging the run. The
        // assertion after the loop leaves only this helper, so the calling test still continues.
        for (int i = 0; i < 300 && ball().shouldCapture; ++i) rt->tick(kFrame);
        ASSERT_FALSE(ball().shouldCapture);
    }
};

TEST_F(ShotReplayTest, BallRecordingEndsInTheFirstFrameAtTheLimitAndKeepsThatFrame) {
    prepare(4.0f, -22.0f);
    EXPECT_FLOAT_EQ(ball().ballNearLimit, -0.5f * ShootAI::shareAI->_ballControlLimit);
    kick();
    // The kick stores the ball's starting place, which a replay test later uses to prepare the
    // same turn again.
    EXPECT_EQ(ball().posBallReplay, ShootAI::shareAI->_ball->position());
    std::size_t count = 0;
    while (ball().shouldCapture && count < 300) {
        rt->tick(kFrame);
        ++count;
        ASSERT_EQ(ball().ballRecordPosRot.size(), count);
        // Each frame records where the ball is once all of that frame's work is done.
        EXPECT_EQ(ball().ballRecordPosRot.back().speed, ballTransform().position());
        EXPECT_EQ(ball().ballRecordSpeed.back().speed, ShootAI::shareAI->_ball->velocity());
    }
    // This also guarantees that the entry at count - 2 exists. The last frame is the first one at
    // or past the limit, and the one before it is still short of it.
    ASSERT_GT(count, 20u);
    ASSERT_EQ(ball().ballRecordSpeed.size(), count);
    EXPECT_GE(ball().ballRecordPosRot.back().speed.z, ball().ballNearLimit);
    EXPECT_LT(ball().ballRecordPosRot[count - 2].speed.z, ball().ballNearLimit);
    frames(5);
    EXPECT_EQ(ball().ballRecordPosRot.size(), count) << "nothing is recorded past the limit";
}

TEST_F(ShotReplayTest, FullRecordKeepsRecordingPastTheLimit) {
    prepare(-3.0f, -20.0f);
    ball().fullRecord = true;
    kick();
    frames(120);
    // Put back before the checks because the recorder is shared with the other tests.
    ball().fullRecord = false;
    EXPECT_TRUE(ball().shouldCapture);
    EXPECT_EQ(ball().ballRecordPosRot.size(), 120u);
}

TEST_F(ShotReplayTest, ReplayShowsTheRecordedFramesThenTheBallFliesOnWithTheLastVelocities) {
    prepare(5.0f, -24.0f);
    kickAndRecord();
    // Copies are kept so that the comparison does not depend on what the next turn does to the
    // recorder's lists.
    const std::vector<ShootRecord::BallDataRecord> positions = ball().ballRecordPosRot;
    const std::vector<ShootRecord::BallDataRecord> speeds = ball().ballRecordSpeed;

    prepare(ball().posBallReplay.x, ball().posBallReplay.z);
    int on = 0, off = 0;
    const auto token = ShootRecord::EventReplay.add([&](bool shown) { ++(shown ? on : off); });
    ball().shouldReplay = true;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Each tick shows one recorded frame, so the replay must take exactly as many ticks as
        // there are entries and then clear its own flag.
        rt->tick(kFrame);
        EXPECT_LT(glm::length(ballTransform().position() - positions[i].speed), 1e-4f) << "frame " << i;
    }
    // The handler refers to the local counters, so it has to be removed before they go out of
    // scope.
    ShootRecord::EventReplay.remove(token);
    EXPECT_FALSE(ball().shouldReplay);
    EXPECT_EQ(ball()._index, 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    vx::Rigidbody& body = *ShootAI::shareAI->_ball;
    EXPECT_EQ(body.velocity(), speeds.back().speed);
    EXPECT_EQ(body.angularVelocity(), speeds.back().angularSpeed);
    // A recording that ended with the ball almost at rest would make the velocity checks prove
    // little.
    EXPECT_GT(glm::length(speeds.back().speed), 10.0f);

    // From here physics carries the ball on toward the goal.
    const Vec3 last = ballTransform().position();
    rt->tick(kFrame);
    // One frame at the last speed would cover speed.z * kFrame; 80 percent of that is asked for,
    // to leave room for the ball slowing.
    EXPECT_GT(ballTransform().position().z - last.z, speeds.back().speed.z * kFrame * 0.8f);
}

TEST_F(ShotReplayTest, SecondShotClearsEveryFrameOfTheFirst) {
    prepare(0.0f, -25.0f);
    kickAndRecord();
    ASSERT_GT(ball().ballRecordPosRot.size(), 20u);
    ASSERT_GT(keeper().positionGK.size(), 20u);

    prepare(2.0f, -18.0f);
    kick();
    rt->tick(kFrame);
    // More than 20 old entries were there before this kick, so a size of 1 after one frame means
    // that each list was emptied and has begun anew.
    EXPECT_EQ(ball().ballRecordPosRot.size(), 1u);
    EXPECT_EQ(ball().ballRecordSpeed.size(), 1u);
    EXPECT_EQ(keeper().positionGK.size(), 1u);
    EXPECT_EQ(keeper().boneLeftRecord.size(), 1u);
    EXPECT_EQ(keeper().boneRightRecord.size(), 1u);
    EXPECT_EQ(keeper()._deltaTimeRecord.size(), 1u);
    // The first entry is taken after a frame of flight, so it may lie a little way from the spot,
    // but not as far as where the first shot began.
    EXPECT_LT(glm::length(ball().ballRecordPosRot[0].speed - Vec3(2.0f, 0.16f, -18.0f)), 0.6f);
}

TEST_F(ShotReplayTest, KeeperReplayPlaysTheRecordingWithoutItsOwnControlAndGivesControlBack) {
    prepare(-4.0f, -21.0f);
    vx::LogCapture log;
    vx::Animator& animator = *keeper()._animatorGK;
    // The poses the keeper showed, frame by frame; it goes on recording after the ball recorder stopped.
    std::vector<vx::Pose> shownPoses;
    kick();
    for (int i = 0; i < 90; ++i) {
        rt->tick(kFrame);
        shownPoses.push_back(animator.currentPose());
    }
    ASSERT_FALSE(ball().shouldCapture);
    // Copied before prepare ends the recording, to be compared with what the replay shows.
    const std::vector<Vec3> positions = keeper().positionGK;
    const std::vector<BoneData> leftArm = keeper().boneLeftRecord;
    ASSERT_EQ(positions.size(), keeper()._deltaTimeRecord.size());
    prepare(0.0f, -22.0f);  // the turn ends the keeper's recording
    EXPECT_TRUE(log.contains("Start Record time : 0"));
    EXPECT_TRUE(log.contains("End Record time : "));
    EXPECT_FALSE(keeper().shouldCapture);

    keeper().Replay();
    EXPECT_FALSE(GoalKeeper::share->enabled());
    EXPECT_FALSE(GoalKeeperHorizontalFly::share->enabled());
    EXPECT_FALSE(GoalKeeperRootMotion::share->_shouldMove);
    EXPECT_EQ(animator.recorderMode(), vx::AnimatorRecorderMode::Playback);

    std::size_t shown = 0;
    // The bound of five extra frames stops a replay that does not end; the assertion inside
    // already fails at the first frame beyond the recording.
    while (keeper().shouldReplay && shown < positions.size() + 5) {
        rt->tick(kFrame);
        ASSERT_LT(shown, positions.size());
        EXPECT_EQ(keeper()._animatorGK->transform().position(), positions[shown]);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_GT(std::fabs(glm::dot(keeper().armLeft.bone2->localRotation(), leftArm[shown].bone2.rot)), 1.0f - 1e-6f);
        // The body through the animator's recording, which starts a frame before the lists do.
        if (shown > 0) {
            const vx::Pose pose = animator.currentPose();
            const vx::Pose& then = shownPoses[shown - 1];
            EXPECT_LT(glm::length(pose.hipsPosition - then.hipsPosition), 1e-4f) << "frame " << shown;
            for (vx::HumanBone bone : {vx::HumanBone::Spine, vx::HumanBone::LeftUpperLeg, vx::HumanBone::RightLowerLeg})
                EXPECT_GT(std::fabs(glm::dot(pose.rotations[static_cast<std::size_t>(bone)],
                                             then.rotations[static_cast<std::size_t>(bone)])),
                          1.0f - 1e-5f)
                    << "frame " << shown;
        }
        ++shown;
    }
    // The animator's recording lasts as long as the frames recorded beside it.
    EXPECT_GE(shown + 1, positions.size());
    EXPECT_FALSE(keeper().shouldReplay);
    EXPECT_TRUE(GoalKeeper::share->enabled());
    EXPECT_TRUE(GoalKeeperHorizontalFly::share->enabled());
    EXPECT_TRUE(GoalKeeperRootMotion::share->_shouldMove);
    EXPECT_NE(animator.recorderMode(), vx::AnimatorRecorderMode::Playback);
    // Off at the end of the frame the replay ended in, on again at the end of the next.
    EXPECT_FALSE(animator.enabled());
    rt->tick(kFrame);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(ShotReplayTest, PreparingATurnEndsARunningKeeperReplay) {
    prepare(3.0f, -23.0f);
    kickAndRecord();
    prepare(3.0f, -23.0f);
    keeper().Replay();
    ball().shouldReplay = true;
    frames(10);
    // The replay must still be running here, or the prepare below would have nothing to end.
    ASSERT_TRUE(keeper().shouldReplay);
    prepare(3.0f, -23.0f);
    EXPECT_FALSE(keeper().shouldReplay);
    EXPECT_FALSE(ball().shouldReplay);
    EXPECT_TRUE(GoalKeeper::share->enabled());
    EXPECT_TRUE(GoalKeeperHorizontalFly::share->enabled());
    EXPECT_TRUE(keeper()._animatorGK->enabled());
}

// The duel's scene holds both recorders, and they hear its first placement.
TEST(GameSceneRecordersTest, BothRecordersAreInTheDuelAndReadyForTheFirstShot) {
    content::registerResources();
    content::registerScenes();
    vx::Runtime rt;
    ASSERT_TRUE(rt.loadScene("Game"));
    rt.tick(1.0f / 60.0f);
    ASSERT_NE(ShootRecord::share, nullptr);
    ASSERT_NE(GoalKeeperRecord::share, nullptr);
    EXPECT_FLOAT_EQ(ShootRecord::share->ballNearLimit, -0.5f * Shoot::share->_ballControlLimit);
    EXPECT_EQ(GoalKeeperRecord::share->_transGK, &GoalKeeper::share->transform());
}

}  // namespace
