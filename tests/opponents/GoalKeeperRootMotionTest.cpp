#include <gtest/gtest.h>

#include "opponents/GoalKeeperRootMotion.h"
#include "tests/opponents/KeeperTestScene.h"

using keepertest::KeeperTestScene;

namespace {

TEST(GoalKeeperRootMotionTest, NoStepBeforeTheFirstLevelChange) {
    KeeperTestScene s;
    s.fly->setEnabled(false);  // nothing else touches "move" or sets a level
    s.animator->setInteger("move", -1);
    s.run(0.5f);
    EXPECT_FALSE(s.rootMotion->_levelGK.has_value());
    EXPECT_FLOAT_EQ(s.keeperX(), 0.0f);
    s.levels->setLevel(13);
    s.run(0.5f);
    EXPECT_NEAR(s.keeperX(), 0.52f, 1e-4f);
}

// The step speed is the level's move speed × 0.4 m/s, toward +x for "move" −1; the step clips' own
// root motion (0.5 m per pass toward the step) never shows.
TEST(GoalKeeperRootMotionTest, StepsAtTheLevelSpeedInPlaceOfTheClipsMotion) {
    struct Row {
        int level, move;
        bool shouldMove;
        float metresPerSecond;
    };
    const Row rows[] = {
        {0, -1, true, 0.08f}, {13, -1, true, 1.04f}, {12, 1, true, -1.2f}, {13, 0, true, 0.0f}, {13, -1, false, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level * 10 + r.move);
        KeeperTestScene s;
        s.frame();
        s.fly->setEnabled(false);  // nothing else touches "move"
        s.levels->setLevel(r.level);
        s.rootMotion->_shouldMove = r.shouldMove;
        s.animator->setInteger("move", r.move);
        s.run(1.0f);
        EXPECT_NEAR(s.keeperX(), r.metresPerSecond, 1e-4f);
    }
}

}  // namespace
