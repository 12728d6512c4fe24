/*
 * Checks that the computer goalkeeper gets harder to beat as its level rises, in three steps from
 * data to play. The first test compares the tuning numbers, the second plays a save pose and
 * measures the glove's reach and the dive's length, and the third runs seeded kicks in the full
 * stage and compares the share saved. Levels 0 to 12 form the rising series; level 13 is the human
 * player's and stands outside the comparisons.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "tests/support/StageSuite.h"
#include "content/keeper/KeeperBody.h"
#include "content/keeper/KeeperLevels.h"
#include "content/scenes/GameScene.h"
#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperClone.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/anim/Animator.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"

namespace {


TEST(KeeperLevelsTest, HigherComputerLevelsSaveQuickerAndReachWider) {
    const auto levels = GoalKeeperLevel::defaultLevels();
    // Level 0 is the baseline, so the loop starts at 1 and compares each level with the one below.
    // Save speed and reach must rise strictly, while step speed may stay level.
    content::KeeperTuning previous = content::keeperTuningForLevel(0, levels[0]);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        const content::KeeperTuning t = content::keeperTuningForLevel(level, levels[level]);
        EXPECT_GT(t.saveSpeed, previous.saveSpeed);
        EXPECT_GT(t.reach, previous.reach);
        EXPECT_GE(t.stepSpeed, previous.stepSpeed);
        previous = t;
    }
    // The step clips show 0.8 m/s at rate 1; the human level steps at 2.6 × 0.4 = 1.04 m/s.
    EXPECT_FLOAT_EQ(content::keeperTuningForLevel(13, levels[13]).stepSpeed, 1.04f / 0.8f);

    const content::KeeperLevelControllers c = content::makeKeeperLevelControllers(levels);
    // Fourteen controllers are levels 0 to 13, so a level number serves directly as the index.
    ASSERT_EQ(c.keepers.size(), 14u);
    ASSERT_EQ(c.clones.size(), 14u);
    for (const auto& keeper : c.keepers)
        for (const char* state : {"idle", "move left", "move right", "save", "save center"})
            EXPECT_NE(keeper->findState(state), nullptr) << keeper->name() << ": " << state;
}

// The clone's save pose as the dive's reach (its glove's sideways distance) and the dive's length,
// for a far target at mid height, level by level.
TEST(KeeperLevelsTest, TheCloneReachesFartherAndDivesQuickerUpTheLevels) {
    const auto levels = GoalKeeperLevel::defaultLevels();
    const content::KeeperLevelControllers c = content::makeKeeperLevelControllers(levels);
    std::printf("[ reach    ] level  reach m  dive s\n");
    // Starting values that the first level is sure to beat: any reach above 0 m and any dive
    // shorter than 10 s.
    float previousReach = 0.0f, previousLength = 10.0f;
    for (int level : {0, 1, 2, 3, 6, 12, 13}) {
        // A fresh runtime for each level, so no clone or animator state carries over from the one
        // before.
        vx::Runtime rt;
        rt.beginBuild();
        vx::GameObject& clone = vx::GameObject::create("Clone");
        const content::KeeperBody body = content::buildKeeperBody(clone, false);
        auto& animator = clone.addComponent<vx::Animator>();
        animator.applyRootMotion = false;
        animator.setController(c.clones[static_cast<std::size_t>(level)]);
        auto& reach = clone.addComponent<GoalKeeperClone>();
        reach._pointLeft = body.gloveLeft;
        reach._pointRight = body.gloveRight;
        rt.endBuild();
        animator.setFloat("direction", 0.0f);
        animator.setFloat("distance", 1.0f);
        animator.setFloat("height", 0.5f);
        // Ten ticks make 0.2 s, which gives the animator time to enter the save state before its
        // length and the glove distance are read. The three parameters must be set first, as they
        // choose the pose.
        for (int i = 0; i < 10; ++i) rt.tick(0.02f);
        const float length = animator.currentStateLength(0);
        std::printf("[ reach    ] %5d  %7.2f  %6.2f\n", level, reach.nearDistanceRight, length);
        // Level 13 is printed for comparison but not held to the rising order.
        if (level <= 12) {
            EXPECT_GT(reach.nearDistanceRight, previousReach) << level;
            EXPECT_LT(length, previousLength) << level;
            previousReach = reach.nearDistanceRight;
            previousLength = length;
        }
    }
}

// The whole set piece with the computer shooter and the computer in goal, wall off: the same seeded
// kicks against three levels.
class KeeperLevelsSavesTest : public StageSuite<KeeperLevelsSavesTest> {
protected:

    // Each kick adds to exactly one of goals, saves and wide, so the three sum to kicks.
    struct Tally {
        int kicks = 0, goals = 0, saves = 0, wide = 0;
    };

    // Prepares a turn the way the duel does, with the computer in goal, and lets the computer kick.
    Tally kickAgainst(int level, int kicks) {
        GoalKeeperLevel::share->setLevel(level);
        ShootAI& ai = *ShootAI::shareAI;
        ai.willBeShootByUser = false;
        bool decided = false, goal = false, touched = false;
        // Both handlers hold references to local variables of this function, so they must be
        // removed before it returns; a later event would otherwise write to variables that are
        // gone.
        const auto decide = GoalDetermine::EventFinishShoot.add([&](bool isGoal, Area) {
            decided = true;
            goal = isGoal;
        });
        const auto hit = GoalKeeper::EventBallHitGK.add([&] { touched = true; });
        Tally t;
        for (int i = 0; i < kicks; ++i) {
            // Seeding by kick number gives kick i the same random start at each level, for example
            // seed 9000 for the first. Differences in the tally then come from the keeper and not
            // from luck in the placing.
            vx::Random::seed(9000 + i);
            ai.reset(vx::Random::range(-12.0f, 12.0f), vx::Random::range(-28.0f, -17.0f));
            stage.wall->IsWall(false);
            GoalKeeperHorizontalFly::share->reset();
            GoalKeeperHorizontalFly::share->IsAIControl(true);
            GoalKeeper::share->reset();
            GoalDetermine::share->reset();
            for (int f = 0; f < 30; ++f) rt->tick(kFrame);
            // Cleared after the 30 settling frames, so an event fired while the ball and keeper
            // come to rest does not count for this kick.
            decided = goal = touched = false;
            ai.shoot(SDirection::Both, 0.5f, 0.6f);
            // The limit of 600 frames keeps a kick that is never decided from hanging the test. It
            // then counts as no goal: a save if the keeper touched the ball, otherwise wide.
            for (int f = 0; f < 600 && !decided; ++f) rt->tick(kFrame);
            ++t.kicks;
            t.goals += goal;
            // A touch alone is no save: a ball that goes in off the keeper counts as a goal.
            t.saves += !goal && touched;
            t.wide += !goal && !touched;
        }
        EXPECT_EQ(GoalKeeperLevel::share->level(), level) << "computer control every turn keeps the level";
        GoalDetermine::EventFinishShoot.remove(decide);
        GoalKeeper::EventBallHitGK.remove(hit);
        return t;
    }

};

TEST_F(KeeperLevelsSavesTest, TheShareOfSavesGrowsWithTheLevel) {
    constexpr int kKicks = 40;
    std::printf("[ saves    ] level  kicks  goals  saves  wide  saved share of kicks on target\n");
    // Below any real share, so level 0 passes even if it saves nothing.
    float previousShare = -1.0f;
    for (int level : {0, 3, 12}) {
        const Tally t = kickAgainst(level, kKicks);
        const int onTarget = t.goals + t.saves;
        // Wide kicks say nothing about the keeper and are left out: 15 goals, 20 saves and 5 wide
        // give 20 / 35 = 0.57, not 20 / 40. With nothing on target the share is 0, which avoids
        // dividing by zero.
        const float share = onTarget > 0 ? static_cast<float>(t.saves) / static_cast<float>(onTarget) : 0.0f;
        std::printf("[ saves    ] %5d  %5d  %5d  %5d  %4d  %.2f\n", level, t.kicks, t.goals, t.saves, t.wide, share);
        EXPECT_GT(share, previousShare) << "level " << level;
        previousShare = share;
    }
}

}  // namespace
