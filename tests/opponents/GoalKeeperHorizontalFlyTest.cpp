#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "tests/opponents/KeeperTestScene.h"

using keepertest::KeeperTestScene;
using keepertest::kFrame;

namespace {

class GoalKeeperHorizontalFlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.frame();  // scene start; the computer takes the keeper at the end of the frame
        s.setReach(1.0f, 1.0f);
        s.frame();
        s.rt.tick(0.02f);  // one physics step: the clone measures its reach
    }
    void TearDown() override { GoalKeeperHorizontalFly::EventChangeIsAIControl.clear(); }

    // A shot toward +x that needs no step (|dx| within reach + 0.3 × fly distance), then the save
    // from its start; returns once "save" has played up to `saveTime`.
    void saveUpTo(float saveTime) {
        s.fly->setFlyDistance(2.0f);
        s.setTargetX(1.5f);  // deltaX = 1.5 − 1.0 = 0.5
        Shoot::EventShoot.raise();
        s.frame();
        s.animator->play("save", 0, 0.0f);
        s.run(saveTime + kFrame);  // the fly of a frame follows the normalised time at its start
    }
    void runUntilState(const std::string& state) {
        for (int i = 0; i < 1000 && s.animator->currentStateName() != state; ++i) s.frame();
        ASSERT_EQ(s.animator->currentStateName(), state);
    }

    KeeperTestScene s;
};

TEST_F(GoalKeeperHorizontalFlyTest, ControlModeSwitchesLevelAndIsReportedOnEveryWrite) {
    std::vector<bool> reported;
    GoalKeeperHorizontalFly::EventChangeIsAIControl.add([&](bool v) { reported.push_back(v); });
    s.levels->setLevel(6);
    s.fly->IsAIControl(false);
    EXPECT_EQ(s.levels->level(), 13);
    s.fly->IsAIControl(false);
    EXPECT_EQ(s.levels->level(), 13);
    s.fly->IsAIControl(true);
    EXPECT_EQ(s.levels->level(), 6);
    EXPECT_TRUE(s.fly->IsAIControl());
    EXPECT_EQ(reported, (std::vector<bool>{false, false, true}));
}

TEST_F(GoalKeeperHorizontalFlyTest, ReachAndFly) {
    struct Row {
        const char* name;
        float keeperX, targetX, direction, reachLeft, reachRight, flyDistance;
        bool ai;
        int moveBefore, move;
        float deltaX, sign;
    };
    const Row rows[] = {
        // maxFly 2.1; 3 > 1.0 + 0.3 × 1.1: step toward the target, fly the whole extra distance.
        {"far to +x", 0.0f, 3.0f, 1.0f, 1.0f, 0.6f, 1.1f, true, 0, -1, 1.1f, 1.0f},
        {"far to -x takes the right reach", 0.5f, -2.5f, 0.0f, 0.6f, 1.0f, 1.1f, true, 0, 1, 1.1f, -1.0f},
        {"beyond reach, within the step limit", 0.0f, 1.3f, 1.0f, 1.0f, 1.0f, 1.1f, true, -1, 0, 0.3f, 1.0f},
        {"within reach flies back", 0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.1f, true, 0, 0, -0.5f, 1.0f},
        {"straight at the keeper", 2.0f, 2.0f, 0.5f, 1.0f, 1.0f, 1.1f, true, 0, 0, -1.0f, 1.0f},
        {"player control leaves the steering", 0.0f, 3.0f, 1.0f, 1.0f, 1.0f, 1.1f, false, 1, 1, 1.1f, 1.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        s.keeper->transform().setPosition({r.keeperX, 0.0f, -0.5f});
        s.setTargetX(r.targetX);
        s.keeper->evaluateTarget();  // the side the fly reads: the keeper's reading of the target
        ASSERT_FLOAT_EQ(s.keeper->targetDirection(), r.direction);
        s.clone->nearDistanceLeft = r.reachLeft;
        s.clone->nearDistanceRight = r.reachRight;
        s.fly->_deltaDistance = r.flyDistance;
        s.fly->_isAIControl = r.ai;
        s.animator->setInteger("move", r.moveBefore);

        s.fly->calculateFlyingDistance();
        EXPECT_EQ(s.move(), r.move);
        EXPECT_FLOAT_EQ(s.fly->_sign, r.sign);
        EXPECT_NEAR(s.fly->deltaX, r.deltaX, 1e-5f);
        EXPECT_FLOAT_EQ(s.fly->beginX, r.keeperX);
        EXPECT_NEAR(s.fly->endX, r.keeperX + r.deltaX * r.sign, 1e-5f);
        EXPECT_NEAR(s.fly->_postSaveMoveSpeed, 2.0f * r.deltaX, 1e-5f);
    }
}

// The fly follows the curve over the save, then the keeper slides on for a second at twice the fly
// per second; a decision during the slide does not cut it short.
TEST_F(GoalKeeperHorizontalFlyTest, FliesDuringTheSaveAndSlidesOnForASecond) {
    for (bool decidedDuringSlide : {false, true}) {
        SCOPED_TRACE(decidedDuringSlide);
        s.fly->reset();
        s.animator->play("idle");
        s.keeper->transform().setPosition({0.0f, 0.0f, -0.5f});
        s.frame();

        saveUpTo(0.5f);
        EXPECT_FLOAT_EQ(s.fly->normalizedTime, 0.5f);
        EXPECT_NEAR(s.keeperX(), 0.25f, 1e-5f);  // half of the 0.5 fly on a straight curve
        EXPECT_TRUE(s.fly->isSaving);

        runUntilState("get up");
        s.frame();
        EXPECT_TRUE(s.fly->justFinishSaving);
        const float flyEnd = s.fly->valX;
        EXPECT_NEAR(flyEnd, 0.5f, 0.5f * 2.0f * kFrame);
        if (decidedDuringSlide) GoalDetermine::EventFinishShoot.raise(false, Area::None);
        s.run(0.5f - kFrame);
        EXPECT_NEAR(s.keeperX(), flyEnd + 0.5f, 1e-4f);  // 1 m/s for half a second
        s.run(1.0f);
        EXPECT_NEAR(s.keeperX(), flyEnd + 1.0f, 1e-4f);
        EXPECT_FALSE(s.fly->justFinishSaving);
        EXPECT_FALSE(s.fly->_isShoot);
    }
}

TEST_F(GoalKeeperHorizontalFlyTest, AShotDecidedMidSaveStopsTheFlyWithNoSlide) {
    saveUpTo(0.5f);
    const float stoppedAt = s.keeperX();
    GoalDetermine::EventFinishShoot.raise(true, Area::Normal);
    runUntilState("get up");
    s.run(2.0f);
    EXPECT_FLOAT_EQ(s.keeperX(), stoppedAt);
    EXPECT_FALSE(s.fly->justFinishSaving);
}

// A dive in the first physics step after the kick comes before any calm frame of the shot: the fly
// is computed from where the keeper stands, never flown between the last shot's points.
TEST_F(GoalKeeperHorizontalFlyTest, ADiveBeforeAnyCalmFrameFliesFromWhereTheKeeperStands) {
    saveUpTo(0.5f);  // the last shot's fly: 0 .. 0.5
    GoalDetermine::EventFinishShoot.raise(false, Area::None);
    s.fly->reset();
    s.animator->play("idle");
    s.keeper->transform().setPosition({2.0f, 0.0f, -0.5f});
    s.setTargetX(3.5f);  // deltaX 0.5 again, from x = 2
    Shoot::EventShoot.raise();
    s.animator->play("save", 0, 0.0f);
    s.run(0.5f + kFrame);
    EXPECT_FLOAT_EQ(s.fly->beginX, 2.0f);
    EXPECT_NEAR(s.keeperX(), 2.25f, 1e-5f);
}

// A save that ends straight into "idle" leaves isSaving set: no slide until a state beyond the calm,
// stepping and save states is reached while the shot is still in play.
TEST_F(GoalKeeperHorizontalFlyTest, ASaveEndingIntoIdleDoesNotSlide) {
    saveUpTo(0.5f);
    s.animator->play("idle");
    s.run(0.5f);
    EXPECT_TRUE(s.fly->isSaving);
    EXPECT_FALSE(s.fly->justFinishSaving);
    s.animator->play("save center");
    s.frame();
    EXPECT_TRUE(s.fly->justFinishSaving);
}

TEST_F(GoalKeeperHorizontalFlyTest, ResetEndsTheSlide) {
    saveUpTo(0.5f);
    runUntilState("get up");
    s.frame();
    ASSERT_TRUE(s.fly->justFinishSaving);
    s.fly->reset();
    const float x = s.keeperX();
    s.run(0.5f);
    EXPECT_FLOAT_EQ(s.keeperX(), x);
    EXPECT_FALSE(s.fly->_isShoot);
    EXPECT_FLOAT_EQ(s.fly->_postSaveMoveDurationDeltaTime, 0.0f);
}

TEST_F(GoalKeeperHorizontalFlyTest, ComputerControlStopsSteppingBetweenShots) {
    s.animator->setInteger("move", -1);
    s.frame();
    EXPECT_EQ(s.move(), 0);
}

// Under player control a steering command lasts while a finger (or a steering key) is down.
TEST_F(GoalKeeperHorizontalFlyTest, PlayerSteersOnlyWhileAFingerIsDown) {
    s.fly->IsAIControl(false);  // human level: 2.6 × 0.4 = 1.04 m/s
    struct Row {
        bool left;
        int move;
        float speed;  // m/s along x
    };
    const Row rows[] = {{true, -1, 1.04f}, {false, 1, -1.04f}};
    for (const Row& r : rows) {
        auto steer = [&] { r.left ? s.fly->MoveGKToLeft() : s.fly->MoveGKToRight(); };
        SCOPED_TRACE(r.move);
        const float x0 = s.keeperX();
        steer();
        s.frame();
        EXPECT_EQ(s.move(), 0) << "no finger down: the command is undone before the keeper moves";
        EXPECT_FLOAT_EQ(s.keeperX(), x0);

        s.rt.input().setVirtualTouches(1);
        steer();
        s.run(0.5f);
        EXPECT_EQ(s.move(), r.move);
        EXPECT_NEAR(s.keeperX(), x0 + r.speed * 0.5f, 1e-4f);

        s.rt.input().setVirtualTouches(0);
        s.frame();
        EXPECT_EQ(s.move(), 0);
        const float stopped = s.keeperX();
        s.run(0.5f);
        EXPECT_FLOAT_EQ(s.keeperX(), stopped);
    }
}

}  // namespace
