/*
 * Checks the free-kick tuning scene through its real widgets: a test clicks a button or moves a
 * slider, lets scene time run with seconds(), then reads the ball, the labels or the replay flags.
 * The scene is opened once for the whole suite, so slider values and recordings live on from one
 * test to the next, and tests that change them put back what others rely on. The fixture counts
 * prepared turns through an event, which shows whether an action placed a new shot or left the old
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/Wall.h"
#include "platform/core/Collision.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"
#include "presentation/SoundManager.h"
#include "tests/tuning/DemoSceneSuite.h"
#include "tuning/AutoResetAfterShootFinish.h"
#include "tuning/DemoShoot.h"
#include "tuning/ShootDebug.h"

namespace {

class ShootDemoTest : public DemoSceneSuite<ShootDemoTest> {
protected:
    static void SetUpTestSuite() { open("ShootDemo"); }

    void SetUp() override {
        // The callback captures this fixture, which lives for one test, so TearDown() has to
        // remove it before the shared scene raises the event again.
        _token = Shoot::EventDidPrepareNewTurn.add([this] { ++turns; });
    }
    void TearDown() override { Shoot::EventDidPrepareNewTurn.remove(_token); }

    static Shoot& shoot() { return *Shoot::share; }
    static ShootDebug& debug() { return the<ShootDebug>(); }

    // Turns prepared since this test began: the fixture is built anew for each test, so the count
    // starts at 0 even though the scene is shared.
    int turns = 0;

private:
    vx::Event<>::Token _token = 0;
};

TEST_F(ShootDemoTest, TheReplayButtonBeforeAnyShotLeavesTheBallWhereItIs) {
    // Created before the click so that the message logged by the click is captured.
    vx::LogCapture log;
    const vx::Vec3 before = shoot().transform().position();
    widget<vx::Button>("Button Replay").click();
    seconds(1.2f);
    const vx::Vec3 after = shoot().transform().position();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
    EXPECT_EQ(turns, 0);
    EXPECT_FALSE(ShootRecord::share->shouldReplay);
    EXPECT_TRUE(log.contains("Replay: no shot recorded yet"));
}

TEST_F(ShootDemoTest, StopCallsOffAReplayStillWaitingToStart) {
    // A recording of one frame is enough to make the replay button accept the click; the position
    // and speed lists get one entry each so that they stay the same length.
    ShootRecord& record = *ShootRecord::share;
    record.posBallReplay = {4.0f, 0.11f, -20.0f};
    record.ballRecordPosRot.push_back({record.posBallReplay, vx::Vec3(0.0f)});
    record.ballRecordSpeed.push_back({vx::Vec3(0.0f, 0.0f, 20.0f), vx::Vec3(0.0f)});
    widget<vx::Button>("Button Replay").click();
    // Checked before any time passes: the click itself prepares the turn and moves the ball, while
    // the replay starts later.
    EXPECT_EQ(turns, 1);
    EXPECT_FLOAT_EQ(shoot().transform().position().x, 4.0f) << "back on the recorded spot";
    seconds(0.5f);
    widget<vx::Button>("Button Stop Replay").click();
    // Long enough for a replay that had not been called off to start, so the flags below would
    // show it.
    seconds(1.0f);
    EXPECT_FALSE(record.shouldReplay);
    EXPECT_FALSE(GoalKeeperRecord::share->shouldReplay);
    // The scene is shared, so a recording left here would make the replay button find a shot in
    // other tests.
    record.ballRecordPosRot.clear();
    record.ballRecordSpeed.clear();
}

TEST_F(ShootDemoTest, ThePanelStartsTheStoredSpotInTheMiddleOfBothRanges) {
    EXPECT_FLOAT_EQ(debug()._sliderBallZ->value(), 0.5f);
    EXPECT_FLOAT_EQ(debug()._sliderBallX->value(), 0.5f);
    EXPECT_EQ(debug()._labelBallZ->text(), "23.00m");
    EXPECT_EQ(debug()._labelBallX->text(), "00.00m");
}

TEST_F(ShootDemoTest, SlidersSetTheSpotTheControlWindowAndTheSpeedWithTheirReadouts) {
    // One slider setting with the value the shot must then hold and the text its label must show.
    // The reader is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
    struct Row {
        vx::Slider* slider;
        float v;
        float (*read)(const Shoot&);
        float expected;
        vx::Label* label;
        const char* text;
    };
    ShootDebug& d = debug();
    const auto spotZ = [](const Shoot& s) { return s.BallPositionZ(); };
    const auto spotX = [](const Shoot& s) { return s.BallPositionX(); };
    const auto limit = [](const Shoot& s) { return s._ballControlLimit; };
    const auto speed = [](const Shoot& s) { return s.zVelocity(); };
    // Distances run from 16.5 to 30: 0.5 gives 16.5 + 0.5 * 13.5 = 23.25, cut to 23, and 0.01
    // gives 16.635, cut to 16, which is below the 16.5 of the slider's own start. Sideways, 0.2
    // gives -15 + 0.2 * 30 = -9.
    const Row rows[] = {
        {d._sliderBallZ, 0.0f, spotZ, -16.5f, d._labelBallZ, "16.50m"},
        {d._sliderBallZ, 0.5f, spotZ, -23.0f, d._labelBallZ, "23.00m"},  // 23.25 cut
        {d._sliderBallZ, 0.01f, spotZ, -16.0f, d._labelBallZ, "16.00m"},
        {d._sliderBallZ, 1.0f, spotZ, -30.0f, d._labelBallZ, "30.00m"},
        {d._sliderBallX, 0.5f, spotX, 0.0f, d._labelBallX, "00.00m"},
        {d._sliderBallX, 0.51f, spotX, 0.0f, d._labelBallX, "00.00m"},  // 0.3 cut
        {d._sliderBallX, 1.0f, spotX, 15.0f, d._labelBallX, "15.00m"},
        {d._sliderBallX, 0.2f, spotX, -9.0f, d._labelBallX, "-09.00m"},
        {d._sliderBallControlLimit, 0.99f, limit, 9.0f, d._labelBallControlLimit, "9"},
        {d._sliderBallControlLimit, 0.45f, limit, 4.0f, d._labelBallControlLimit, "4"},
        {d._sliderVelocityZ, 0.5f, speed, 24.0f, d._labelSpeedZ, "24.00m"},
    };
    for (const Row& r : rows) {
        r.slider->setValueWithoutNotify(r.v == 0.0f ? 1.0f : 0.0f);  // so that the value below is a change
        r.slider->setValue(r.v);
        EXPECT_FLOAT_EQ(r.read(shoot()), r.expected) << r.text;
        EXPECT_EQ(r.label->text(), r.text);
    }
    // Later tests use the same panel, so the sliders go back to middle values; the drag test, for
    // one, expects to start from 0.5.
    d._sliderBallControlLimit->setValue(0.4f);
    d._sliderBallZ->setValue(0.5f);
    d._sliderBallX->setValue(0.5f);
}

TEST_F(ShootDemoTest, ANewShotOnTheSameSpotUsesTheStoredSpotAndTheReadoutsFollowThePlacement) {
    debug()._sliderBallZ->setValue(1.0f);
    debug()._sliderBallX->setValue(0.0f);
    widget<vx::Button>("Button Same Position").click();
    // Slider ends 1.0 and 0.0 stand for 30 m out and 15 m to the left, hence z = -30 and x = -15.
    // The speed slider is not touched here, so its new value comes from the placement.
    const vx::Vec3 p = shoot().transform().position();
    EXPECT_FLOAT_EQ(p.x, -15.0f);
    EXPECT_FLOAT_EQ(p.z, -30.0f);
    EXPECT_EQ(debug()._labelSpeedZ->text(), "30.00m");
    EXPECT_FLOAT_EQ(debug()._sliderVelocityZ->value(), 1.0f);
    EXPECT_EQ(turns, 1);
    debug()._sliderBallZ->setValue(0.5f);
    debug()._sliderBallX->setValue(0.5f);
}

TEST_F(ShootDemoTest, WallAndNetContactsPlayTheirSoundsAndOtherContactsNone) {
    std::vector<SOUND_NAME> played;
    const auto token = SoundManager::EventPlaySound.add([&](SOUND_NAME s) { played.push_back(s); });
    for (const char* tag : {"Wall", "Net", "Player", "Obstacle", "Untagged"}) {
        vx::Collision c;
        c.tag = tag;
        Shoot::EventOnCollisionEnter(c);
    }
    // The callback writes to a local vector, so it must be gone before this test returns.
    SoundManager::EventPlaySound.remove(token);
    // Comparing the whole list checks the order as well, and that the three other tags added
    // nothing.
    EXPECT_EQ(played, (std::vector<SOUND_NAME>{SOUND_NAME::Ball_Hit_Player_Wall, SOUND_NAME::Ball_Hit_Net}));
}

TEST_F(ShootDemoTest, TheWallToggleStandsTheWallForTheBall) {
    vx::Toggle& toggle = widget<vx::Toggle>("Toggle Wall");
    toggle.setIsOn(true);
    EXPECT_TRUE(DemoShoot::share->IsWallKick());
    EXPECT_FALSE(Wall::share->_bodies.empty());
    widget<vx::Button>("Button Random Position").click();
    EXPECT_TRUE(Wall::share->IsWall()) << "a new shot keeps the wall";
    toggle.setIsOn(false);
    EXPECT_FALSE(Wall::share->IsWall());
    // Switching the wall off hides its figures but keeps them in the list, so each one is checked
    // for being inactive.
    for (vx::GameObject* figure : Wall::share->_bodies) EXPECT_FALSE(figure->activeSelf());
}

TEST_F(ShootDemoTest, TheDemoPreparesTheNextShotOneAndAHalfSecondsAfterTheDecision) {
    const vx::Vec3 before = shoot().transform().position();
    // Raised directly, so no ball has to be kicked. The waits of 1.4 and 0.2 seconds bracket the
    // 1.5 second delay, and the last 2 seconds show that the reset does not repeat.
    GoalDetermine::EventFinishShoot(true, Area::Normal);
    seconds(1.4f);
    EXPECT_EQ(turns, 0);
    seconds(0.2f);
    EXPECT_EQ(turns, 1);
    EXPECT_NE(shoot().transform().position(), before) << "a new random spot";
    seconds(2.0f);
    EXPECT_EQ(turns, 1);
}

TEST_F(ShootDemoTest, AShotPreparedByAButtonCancelsTheAutomaticReset) {
    GoalDetermine::EventFinishShoot(false, Area::None);
    seconds(0.5f);
    widget<vx::Button>("Button Same Position").click();
    EXPECT_EQ(turns, 1);
    // Ends 2.5 seconds after the decision, well past the 1.5 second mark, so a reset still pending
    // would have raised the count to 2.
    seconds(2.0f);
    EXPECT_EQ(turns, 1);
}

TEST_F(ShootDemoTest, DraggingASliderNeverKicksTheBall) {
    int kicks = 0;
    const auto token = Shoot::EventShoot.add([&] { ++kicks; });
    vx::Slider& slider = *debug()._sliderBallX;
    rt->tick(kFrame);  // lays the panel out
    const vx::Rect r = slider.widget()->screenRect();
    // Along the slider and then up over the pitch, far enough for a swipe.
    const vx::Vec2 from = r.center();
    // The press lands on the slider and the pointer then leaves it in ten steps, ending 150 across
    // and 250 up. A tick between moves lets the scene see a gradual drag instead of one jump.
    rt->input().pointerDown(from);
    for (int i = 1; i <= 10; ++i) {
        rt->tick(kFrame);
        rt->input().pointerMove(from + vx::Vec2(15.0f * i, 25.0f * i));
    }
    rt->tick(kFrame);
    rt->input().pointerUp(from + vx::Vec2(150.0f, 250.0f));
    rt->tick(kFrame);
    Shoot::EventShoot.remove(token);
    EXPECT_EQ(kicks, 0);
    EXPECT_GT(slider.value(), 0.5f) << "the slider took the drag";
    slider.setValue(0.5f);
}

}  // namespace
