#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponents/GoalKeeperLevel.h"
#include "platform/core/Log.h"
#include "tests/opponents/KeeperTestScene.h"

using keepertest::KeeperTestScene;

namespace {

class GoalKeeperLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 14; ++i) {
            keepers.push_back(keepertest::keeperController("keeper " + std::to_string(i)));
            clones.push_back(keepertest::keeperController("clone " + std::to_string(i)));
        }
        s.levels->_animatorControllers.assign(keepers.begin(), keepers.end());
        s.levels->_animatorControllerClones.assign(clones.begin(), clones.end());
        GoalKeeperLevel::EventChangeLevel.add([this](LevelGK record, int level) {
            events.push_back(level);
            lastRecord = record;
        });
        GoalKeeperHorizontalFly::EventChangeFlyDistance.add([this](float slider) { lastFlySlider = slider; });
    }
    void TearDown() override {
        GoalKeeperLevel::EventChangeLevel.clear();
        GoalKeeperHorizontalFly::EventChangeFlyDistance.clear();
    }

    KeeperTestScene s;
    std::vector<std::shared_ptr<vx::AnimatorController>> keepers, clones;
    std::vector<int> events;
    LevelGK lastRecord;
    float lastFlySlider = -1.0f;
};

TEST_F(GoalKeeperLevelTest, TableHoldsTheFourteenLevels) {
    struct Row {
        float responsive, moveSpeed, flyDistance;
    };
    const Row rows[] = {
        {1.2f, 0.2f, 0.5f}, {1.5f, 0.5f, 0.9f}, {1.8f, 0.8f, 1.1f}, {2.1f, 1.1f, 1.2f}, {2.4f, 1.4f, 1.3f},
        {2.7f, 1.7f, 1.4f}, {3.0f, 2.0f, 1.5f}, {3.0f, 2.3f, 1.6f}, {3.2f, 2.6f, 1.7f}, {3.4f, 2.9f, 1.8f},
        {3.6f, 3.0f, 1.9f}, {3.8f, 3.0f, 2.0f}, {4.0f, 3.0f, 2.1f}, {3.0f, 2.6f, 1.1f},
    };
    ASSERT_EQ(s.levels->_levels.size(), std::size(rows));
    EXPECT_EQ(s.levels->getMaxLevel(), 13);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const LevelGK* level = s.levels->getLevelGK(i);
        ASSERT_NE(level, nullptr);
        EXPECT_FLOAT_EQ(level->_responsive, rows[i].responsive);
        EXPECT_FLOAT_EQ(level->_moveSpeed, rows[i].moveSpeed);
        EXPECT_FLOAT_EQ(level->_flyDistance, rows[i].flyDistance);
    }
}

TEST_F(GoalKeeperLevelTest, ALevelSetsDelayFlyDistanceStateMachinesAndTellsListeners) {
    s.levels->setLevel(4);
    EXPECT_EQ(s.levels->level(), 4);
    EXPECT_FLOAT_EQ(s.keeper->_delayFactor, 1.0f);
    EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 1.3f);
    EXPECT_FLOAT_EQ(lastFlySlider, 1.3f * 0.25f);
    EXPECT_EQ(s.animator->controller(), keepers[4]);
    EXPECT_EQ(s.cloneAnimator->controller(), clones[4]);
    EXPECT_EQ(events, std::vector<int>{4});
    EXPECT_FLOAT_EQ(lastRecord._moveSpeed, 1.4f);
}

TEST_F(GoalKeeperLevelTest, DelayFactorOfEachLevel) {
    const std::pair<int, float> rows[] = {{0, 0.3f}, {1, 0.7f}, {2, 1.0f}, {3, 1.0f}, {12, 1.0f}, {13, 1.0f}};
    for (const auto& [level, factor] : rows) {
        SCOPED_TRACE(level);
        s.levels->setLevel(level);
        EXPECT_FLOAT_EQ(s.keeper->_delayFactor, factor);
    }
}

TEST_F(GoalKeeperLevelTest, ALevelBeyondTheTableIsRefusedAndChangesNothing) {
    s.levels->setLevel(3);
    s.levels->setLevel(5);
    events.clear();
    const float flyBefore = s.fly->_deltaDistance;
    for (int level : {14, -1}) {
        SCOPED_TRACE(level);
        vx::LogCapture log;
        s.levels->setLevel(level);
        EXPECT_TRUE(log.contains("Level " + std::to_string(level) + " excceed tha max level : 14"));
        EXPECT_EQ(s.levels->level(), 5);
        EXPECT_EQ(s.levels->previousLevel(), 3);
        EXPECT_FLOAT_EQ(s.keeper->_delayFactor, 1.0f);
        EXPECT_FLOAT_EQ(s.fly->_deltaDistance, flyBefore);
        EXPECT_EQ(s.animator->controller(), keepers[5]);
        EXPECT_EQ(s.cloneAnimator->controller(), clones[5]);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(s.levels->getLevelGK(14), nullptr);
}

TEST_F(GoalKeeperLevelTest, TheHumanLevelKeepsTheComputerLevelInMemory) {
    s.levels->setLevel(5);
    s.levels->setLevel(13);
    s.levels->setLevel(13);  // the second call comes from the human level: previous stays 5
    EXPECT_EQ(s.levels->previousLevel(), 5);
    s.levels->setLevel(2);  // away from the human level: previous untouched
    EXPECT_EQ(s.levels->level(), 2);
    EXPECT_EQ(s.levels->previousLevel(), 5);
    s.levels->setLevel(4);
    s.levels->setLevel(2);  // from a computer level: remembered
    EXPECT_EQ(s.levels->previousLevel(), 4);
}

TEST_F(GoalKeeperLevelTest, ControlAlternatesBetweenTheComputerLevelAndTheHumanLevel) {
    s.frame();  // the sideways movement takes the keeper for the computer at the end of the frame
    s.levels->setLevel(3);
    for (int turn = 0; turn < 3; ++turn) {
        s.fly->IsAIControl(false);
        EXPECT_EQ(s.levels->level(), 13);
        EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 1.1f);
        s.fly->IsAIControl(true);
        EXPECT_EQ(s.levels->level(), 3);
        EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 1.2f);
    }
}

// Computer control given again while the computer already keeps goal (the start of a match, the
// practice scene's shot after shot) keeps its level instead of swapping in the remembered one.
TEST_F(GoalKeeperLevelTest, ComputerControlTwiceKeepsTheComputerLevel) {
    s.levels->setLevel(3);
    s.fly->IsAIControl(true);
    s.fly->IsAIControl(true);
    EXPECT_EQ(s.levels->level(), 3);
    EXPECT_FLOAT_EQ(s.keeper->_delayFactor, 1.0f);
    EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 1.2f);
    EXPECT_EQ(s.animator->controller(), keepers[3]);
}

// A scene that sets no level (the practice scene without --gk-level) still gets level 0 applied
// when the keeper is handed to the computer at the end of the first frame.
TEST_F(GoalKeeperLevelTest, TheFirstFrameAppliesLevelZeroWhenNoLevelWasSet) {
    s.keeper->_delayFactor = 1.0f;
    s.frame();
    EXPECT_EQ(s.levels->level(), 0);
    EXPECT_FLOAT_EQ(s.keeper->_delayFactor, 0.3f);
    EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 0.5f);
    EXPECT_EQ(s.animator->controller(), keepers[0]);
    EXPECT_EQ(s.cloneAnimator->controller(), clones[0]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), 0);
    EXPECT_FLOAT_EQ(lastRecord._responsive, 1.2f);
}

// The match logic's scene start sets the stage's level and gives the keeper to the computer; the
// sideways movement gives it to the computer once more at the end of the first frame.
TEST_F(GoalKeeperLevelTest, StartOfAMatchEndsOnTheStageLevel) {
    struct MatchStart : vx::Component {
        void start() override {
            GoalKeeperLevel::share->setLevel(2);
            GoalKeeperHorizontalFly::share->IsAIControl(true);
        }
    };
    s.rt.beginBuild();
    vx::GameObject::create("Match").addComponent<MatchStart>();
    s.rt.endBuild();
    s.frame();
    EXPECT_EQ(s.levels->level(), 2);
    EXPECT_FLOAT_EQ(s.keeper->_delayFactor, 1.0f);
    EXPECT_FLOAT_EQ(s.fly->_deltaDistance, 1.1f);
    EXPECT_EQ(s.animator->controller(), keepers[2]);
    EXPECT_EQ(s.cloneAnimator->controller(), clones[2]);
    EXPECT_EQ(events.back(), 2);
    s.fly->IsAIControl(false);
    s.fly->IsAIControl(true);
    EXPECT_EQ(s.levels->level(), 2);
}

}  // namespace
