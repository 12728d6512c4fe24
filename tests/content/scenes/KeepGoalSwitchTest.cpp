/*
 * Builds the practice scene in a given role and checks that the K key and toggle() change the role
 * in all the parts that depend on it together. build() stores the launch options, builds the scene
 * and finds the switch; expectPlayerKeeps then compares the turns, keeper, camera, shooter,
 * steering buttons and caption with one expected role.
 */
#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "content/scenes/PracticeScene.h"
#include "content/scenes/PracticeTurns.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/GoalKeeperSteering.h"
#include "opponents/ShootAI.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "presentation/SwitchCamera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KeepGoalSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat, so the later check that the ball's spot
        // changed does not depend on luck.
        vx::Random::seed(5);
        content::registerResources();
    }
    void TearDown() override {
        // The launch options are static and would otherwise carry over into the next test.
        KeepGoalSwitch::launch = {};
        vx::Resources::reset();
    }
    void build(KeepGoalLaunch launch) {
        // Set before the build and the first frames, during which the scene takes its role and
        // level from it.
        KeepGoalSwitch::launch = launch;
        rt.beginBuild();
        content::buildPracticeScene();
        rt.endBuild();
        for (int i = 0; i < 3; ++i) rt.tick(kFrame);
        sw = vx::findObjectOfType<KeepGoalSwitch>();
    }
    // Who keeps goal, as every part of the scene sees it.
    void expectPlayerKeeps(bool keeps) {
        EXPECT_EQ(vx::findObjectOfType<PracticeTurns>()->_playerKeeps, keeps);
        EXPECT_EQ(GoalKeeperHorizontalFly::share->IsAIControl(), !keeps);
        EXPECT_EQ(SwitchCamera::share->IsFront(), !keeps);
        EXPECT_EQ(ShootAI::shareAI->willBeShootByUser, !keeps);
        EXPECT_EQ(vx::GameObject::find("Steering Buttons") != nullptr, keeps);
        // The caption names the role that K leads to, not the present one.
        EXPECT_EQ(sw->_caption->text(), keeps ? "Shoot  [K]" : "Keep goal  [K]");
    }

    vx::Runtime rt;
    KeepGoalSwitch* sw = nullptr;
};

TEST_F(KeepGoalSwitchTest, StartsInTheAskedRoleAndKSwitchesToTheOther) {
    build({true, 7});
    expectPlayerKeeps(true);
    // While the player keeps goal the level is 13 and the asked 7 waits as the previous level, to
    // be restored on the switch.
    EXPECT_EQ(GoalKeeperLevel::share->level(), 13);
    EXPECT_EQ(GoalKeeperLevel::share->previousLevel(), 7);

    const float spotX = Shoot::share->BallPositionX();
    rt.input().keyDown(vx::Key::K);
    rt.tick(kFrame);
    expectPlayerKeeps(false);
    EXPECT_EQ(GoalKeeperLevel::share->level(), 7) << "the computer keeps goal at the asked level";
    EXPECT_NE(Shoot::share->BallPositionX(), spotX) << "a fresh turn in the new role";

    rt.input().keyUp(vx::Key::K);
    rt.tick(kFrame);
    // The new role must hold as soon as the call returns, as no frame runs before the check.
    sw->toggle();  // the button's click
    expectPlayerKeeps(true);
}

TEST_F(KeepGoalSwitchTest, WithoutFlagsThePlayerShootsAtLevelZeroAndKTwiceKeepsIt) {
    build({});
    expectPlayerKeeps(false);
    // The level number alone would not show that its settings reached the keeper, so the delay,
    // the flying distance and the animator's controller are compared as well.
    const auto expectLevelZero = [] {
        EXPECT_EQ(GoalKeeperLevel::share->level(), 0);
        EXPECT_FLOAT_EQ(GoalKeeper::share->_delayFactor, GoalKeeperLevel::delayFactorOf(0));
        EXPECT_FLOAT_EQ(GoalKeeperHorizontalFly::share->_deltaDistance,
                        GoalKeeperLevel::share->_levels[0]._flyDistance);
        EXPECT_EQ(GoalKeeperLevel::share->_animator->controller(), GoalKeeperLevel::share->_animatorControllers[0]);
    };
    expectLevelZero();
    // The first press makes the player keep goal, the second makes him shoot again. The key is
    // released for a frame in between so that the second counts as a new press.
    for (int press = 0; press < 2; ++press) {
        rt.input().keyDown(vx::Key::K);
        rt.tick(kFrame);
        rt.input().keyUp(vx::Key::K);
        rt.tick(kFrame);
    }
    expectPlayerKeeps(false);
    expectLevelZero();
}

}  // namespace
