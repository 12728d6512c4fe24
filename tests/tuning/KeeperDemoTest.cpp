/*
 * Works the sliders and the toggle of the keeper demo scene and checks that the labels, the camera
 * and the shared keeper objects follow. The whole suite runs on one loaded scene, so what a test
 * changes stays changed for the next one. For that reason the opening state is copied during suite
 * set-up, and tests that move the level or the toggle put them back at the end. The last test
 * advances the clock and counts shot events.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/RunAfter.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/SwitchCamera.h"
#include "tests/tuning/DemoSceneSuite.h"
#include "tuning/AutoResetAfterShootFinish.h"
#include "tuning/DemoGoalKeeper.h"
#include "tuning/DemoShoot.h"
#include "tuning/GKDebug.h"
#include "tuning/GKHorizontalFlyDebug.h"

namespace {

// What the scene looks like once its first frames are over, before any test changes it.
struct Start {
    // The defaults contradict what the first test expects, such as true for false and -1 for 13,
    // so a field that was not filled in shows up as a failure.
    bool aiControl = true;
    int level = -1, previousLevel = -1;
    bool front = true;
    std::string levelLabel;
    float levelSlider = 0.0f;
};

// Passing the class itself to the template gives this suite its own static runtime.
class KeeperDemoTest : public DemoSceneSuite<KeeperDemoTest> {
protected:
    static void SetUpTestSuite() {
        open("KeeperDemo");
        // open() has already ticked two frames, so the scene's components have started and the
        // share pointers can be read.
        start.aiControl = GoalKeeperHorizontalFly::share->IsAIControl();
        start.level = GoalKeeperLevel::share->level();
        start.previousLevel = GoalKeeperLevel::share->previousLevel();
        start.front = SwitchCamera::share->IsFront();
        start.levelLabel = debug()._labelLevelGK->text();
        start.levelSlider = debug()._sliderLevelGK->value();
    }
    static inline Start start;
    static GKDebug& debug() { return the<GKDebug>(); }
    static GKHorizontalFlyDebug& fly() { return *GKHorizontalFlyDebug::share; }
};

TEST_F(KeeperDemoTest, ThePlayerKeepsGoalFromTheFirstFrameWithTheHumanLevelAndTheBackView) {
    // Reads the recorded copy and not the live scene, so the result does not depend on which tests
    // ran earlier.
    EXPECT_FALSE(start.aiControl);
    EXPECT_EQ(start.level, 13);
    EXPECT_EQ(start.previousLevel, DemoShoot::share->initialGKLevel);
    EXPECT_FALSE(start.front);
    EXPECT_EQ(start.levelLabel, "13");
    EXPECT_FLOAT_EQ(start.levelSlider, 1.0f);
}

TEST_F(KeeperDemoTest, PredictFactorSliderGivesWholeFactorsFromOneToTwenty) {
    // The rows fit the whole part of 1 + 19 * v: 0.99 gives 19.81 and so 19, and 0.5 gives 10.5
    // and so 10. Rounding to the nearest would turn the first into 20.
    const struct {
        float v;
        float factor;
        const char* text;
    } rows[] = {{0.99f, 19.0f, "19"}, {1.0f, 20.0f, "20"}, {0.0f, 1.0f, "1"}, {0.5f, 10.0f, "10"}};
    for (const auto& r : rows) {
        debug()._sliderPredictFactor->setValue(r.v);
        EXPECT_FLOAT_EQ(GoalKeeper::share->_predictFactor, r.factor) << r.v;
        EXPECT_EQ(debug()._labelPredictFactor->text(), r.text);
    }
}

TEST_F(KeeperDemoTest, LevelSliderGivesWholeLevelsAndFollowsLevelChangesMadeElsewhere) {
    vx::LogCapture log;
    // Half of the top level 13 is 6.5, cut to 6; the slider then moves from 0.5 to 6/13, about
    // 0.46, to match the whole level.
    debug()._sliderLevelGK->setValue(0.5f);
    EXPECT_EQ(GoalKeeperLevel::share->level(), 6);  // the whole part of 6.5
    EXPECT_EQ(debug()._labelLevelGK->text(), "6");
    EXPECT_TRUE(log.contains("onValueChanged_LevelGK: 6"));
    EXPECT_FLOAT_EQ(debug()._sliderLevelGK->value(), 6.0f / 13.0f) << "the level's own event moved the slider";

    GoalKeeperLevel::share->setLevel(3);
    EXPECT_FLOAT_EQ(debug()._sliderLevelGK->value(), 3.0f / 13.0f);
    EXPECT_EQ(debug()._labelLevelGK->text(), "3");
    // Guards against feedback: if the moved slider set the level again, 3/13 times 13 could land
    // just under 3 in float and be cut to 2.
    EXPECT_EQ(GoalKeeperLevel::share->level(), 3);

    debug()._sliderLevelGK->setValue(1.0f);
    EXPECT_EQ(GoalKeeperLevel::share->level(), 13);
    EXPECT_EQ(debug()._labelLevelGK->text(), "13");
}

TEST_F(KeeperDemoTest, FlyDistanceSliderAndTheLevelsFlyDistanceMeetOnOneScale) {
    // Changing the level sets the keeper's fly distance as well, and the fly slider must follow
    // it.
    debug()._sliderLevelGK->setValue(0.0f);
    const float levelDistance = GoalKeeperHorizontalFly::share->_deltaDistance;
    // The slider shows a quarter of the distance, so its range covers 0 to 4 and 0.75 below means
    // 3.
    EXPECT_FLOAT_EQ(fly()._sliderGKDeltaDistance->value(), levelDistance * 0.25f);
    fly()._sliderGKDeltaDistance->setValue(0.75f);
    EXPECT_FLOAT_EQ(GoalKeeperHorizontalFly::share->_deltaDistance, 3.0f);
    EXPECT_EQ(fly()._labelGKDeltaDistance->text(), "3");
    // Back to level 13 for the tests that share this scene.
    debug()._sliderLevelGK->setValue(1.0f);
}

TEST_F(KeeperDemoTest, TheControlToggleShowsTheButtonsOfWhoeverKeepsGoal) {
    vx::Toggle& keep = widget<vx::Toggle>("Toggle Be GoalKeeper");
    // The toggle must start on, or switching it off below would change nothing.
    ASSERT_TRUE(keep.isOn());
    EXPECT_TRUE(fly()._buttonGKLeft->activeSelf());
    EXPECT_TRUE(fly()._buttonGKRight->activeSelf());
    EXPECT_FALSE(fly()._buttonShoot->activeSelf());

    // Read before the switch, which changes the level itself. Earlier tests have moved the level,
    // so the recorded start value may no longer be the previous one.
    const int computerLevel = GoalKeeperLevel::share->previousLevel();
    keep.setIsOn(false);
    EXPECT_TRUE(GoalKeeperHorizontalFly::share->IsAIControl());
    EXPECT_FALSE(fly()._buttonGKLeft->activeSelf());
    EXPECT_FALSE(fly()._buttonGKRight->activeSelf());
    EXPECT_TRUE(fly()._buttonShoot->activeSelf());
    EXPECT_TRUE(SwitchCamera::share->IsFront());
    EXPECT_EQ(GoalKeeperLevel::share->level(), computerLevel) << "the computer gets its level back";

    // Also leaves the player in goal again, as the scene began.
    keep.setIsOn(true);
    EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl());
    EXPECT_TRUE(fly()._buttonGKLeft->activeSelf());
    EXPECT_TRUE(fly()._buttonGKRight->activeSelf());
    EXPECT_FALSE(fly()._buttonShoot->activeSelf());
    EXPECT_FALSE(SwitchCamera::share->IsFront());
}

TEST_F(KeeperDemoTest, TheComputerKicksOneAndAHalfSecondsAfterEveryNewTurnWithoutCancellingAnEarlierKick) {
    // From a quiet start: no kick or reset of the scene's own turns pending.
    RunAfter::removeTasks(&the<DemoGoalKeeper>().gameObject());
    // A pending automatic reset would start a turn of its own and add a kick to the count.
    RunAfter::removeTasks(&the<AutoResetAfterShootFinish>().gameObject());
    int kicks = 0;
    const auto token = Shoot::EventShoot.add([&] { ++kicks; });
    // The kick is due at 1.5 seconds, so the count is checked at 1.4 and again at 1.6.
    DemoShoot::share->Reset(true);
    seconds(1.4f);
    EXPECT_EQ(kicks, 0);
    seconds(0.2f);
    EXPECT_EQ(kicks, 1);
    // Two turns half a second apart: both kicks come.
    RunAfter::removeTasks(&the<AutoResetAfterShootFinish>().gameObject());
    // The first kick is due at 1.5 seconds and the second, from the turn started at 0.5, at 2.0.
    // The checks at 1.6 and 2.1 therefore see totals of 2 and 3; if the second turn cancelled the
    // first kick, the total at 1.6 would still be 1.
    DemoShoot::share->Reset(true);
    seconds(0.5f);
    DemoShoot::share->Reset(false);
    seconds(1.1f);
    EXPECT_EQ(kicks, 2);
    seconds(0.5f);
    EXPECT_EQ(kicks, 3);
    // The handler refers to the local kicks, so it must be removed before the test returns.
    Shoot::EventShoot.remove(token);
}

}  // namespace
