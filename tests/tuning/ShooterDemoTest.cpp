/*
 * Drives the shooter's tuning scene through its widgets and handlers and checks what reaches the
 * ShootAI object. The scene is opened once for the whole suite, so a setting changed by one test
 * can carry over to later ones. The timing test works through DemoShoot instead and counts kicks
 * as the seconds pass.
 */
#include <gtest/gtest.h>

#include "match/Shoot.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/ShootAI.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/SwitchCamera.h"
#include "tests/tuning/DemoSceneSuite.h"
#include "tuning/DemoShoot.h"
#include "tuning/DemoShootAI.h"
#include "tuning/ShootAIDebug.h"

namespace {

class ShooterDemoTest : public DemoSceneSuite<ShooterDemoTest> {
protected:
    static void SetUpTestSuite() { open("ShooterDemo"); }
    static ShootAIDebug& debug() { return the<ShootAIDebug>(); }
    static ShootAI& ai() { return *ShootAI::shareAI; }
};

TEST_F(ShooterDemoTest, TheComputerShootsAgainstTheComputerKeeperFromTheFront) {
    EXPECT_TRUE(GoalKeeperHorizontalFly::share->IsAIControl());
    EXPECT_FALSE(ai().willBeShootByUser);
    EXPECT_TRUE(SwitchCamera::share->IsFront());
}

TEST_F(ShooterDemoTest, TheCurveReadoutPlacesTheOffsetBetweenItsLimits) {
    const float left = ai()._maxLeft, right = ai()._maxRight;
    // Fixed limits make the expected slider position exact: (-1.25 + 3.5) / 7 = 0.3214. The old
    // limits go back at the end because the other tests use the same shooter.
    ai()._maxLeft = -3.5f;
    ai()._maxRight = 3.5f;
    ShootAI::EventChangeCurveRange(-1.25f);
    EXPECT_NEAR(debug()._sliderCurveRange->value(), 0.3214f, 1e-4f);
    EXPECT_EQ(debug()._labelCurve->text(), "-1.2500");
    ai()._maxLeft = left;
    ai()._maxRight = right;
}

TEST_F(ShooterDemoTest, TheSideListPicksLeftRightOrBoth) {
    vx::DropDown& side = widget<vx::DropDown>("Popup Shoot Direction");
    EXPECT_EQ(side.options(), (std::vector<std::string>{"Left", "Right", "Both"}));
    const struct {
        int value;
        SDirection direction;
    } rows[] = {{0, SDirection::Left}, {1, SDirection::Right}, {2, SDirection::Both}};
    for (const auto& r : rows) {
        side.setValue(r.value);
        EXPECT_EQ(ai()._shootDirection, r.direction) << r.value;
    }
    // Index 7 is not in the list, so it goes straight to the handler; the last row left Both, and
    // Both must remain.
    debug().onValueChanged_PopupShootDirection(7);
    EXPECT_EQ(ai()._shootDirection, SDirection::Both);
}

TEST_F(ShooterDemoTest, CurveLevelAndDifficultySlidersSetTheShooter) {
    widget<vx::Slider>("Slider Curve Level").setValue(0.8f);
    widget<vx::Slider>("Slider Difficulty").setValue(0.25f);
    EXPECT_FLOAT_EQ(ai()._curveLevel, 0.8f);
    EXPECT_FLOAT_EQ(ai()._difficulty, 0.25f);
}

TEST_F(ShooterDemoTest, EachNewTurnReplacesThePendingKick) {
    int kicks = 0;
    const auto token = Shoot::EventShoot.add([&] { ++kicks; });
    DemoShoot::share->Reset(true);
    seconds(1.0f);
    DemoShoot::share->Reset(false);
    seconds(1.0f);
    // The second turn's kick comes between 1.0 and 1.6 seconds after its own Reset(). The first
    // turn's, with the same delay, would already have been counted here.
    EXPECT_EQ(kicks, 0) << "the first turn's kick was cancelled";
    seconds(0.6f);
    EXPECT_EQ(kicks, 1);
    // The handler refers to the local counter, so it must be removed before the test returns.
    Shoot::EventShoot.remove(token);
}

TEST_F(ShooterDemoTest, ThePlayerShootsInsteadWhileTheToggleIsOn) {
    vx::Toggle& user = widget<vx::Toggle>("Toggle Test Force GK AI");
    user.setIsOn(true);
    EXPECT_TRUE(ai().willBeShootByUser);
    EXPECT_FALSE(the<DemoShootAI>().AutoShoot());
    user.setIsOn(false);
    EXPECT_FALSE(ai().willBeShootByUser);
    EXPECT_TRUE(the<DemoShootAI>().AutoShoot());
}

}  // namespace
