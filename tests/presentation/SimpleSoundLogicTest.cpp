/*
 * Plays the practice scene and records, in order, the sound names that
 * SoundManager::EventPlaySound reports, then compares them with what each game signal should
 * start. Signals come from a real flight of the ball, from OnGoal called directly, or from events
 * raised by hand. All tests share the fixture's list, which is emptied wherever earlier sounds
 * would blur a comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "presentation/SimpleSoundLogic.h"
#include "presentation/SoundManager.h"
#include "tests/match/MatchStage.h"

// The practice scene, sound and all; the ball is launched by hand, as the shot controller would.
class SimpleSoundLogicTest : public MatchStageTest {
protected:
    void SetUp() override {
        _token = SoundManager::EventPlaySound.add([this](SOUND_NAME s) { started.push_back(s); });
        load("Practice");
        placeBall(0.0f, -20.0f);
        // Loading the scene can start sounds too, so the list is emptied last and a test sees only
        // its own.
        started.clear();
    }
    // The event is static and outlives the fixture, while the handler holds this; left in place,
    // it would write into a destroyed list in the next test.
    void TearDown() override { SoundManager::EventPlaySound.remove(_token); }

    // Without gravity and spin the ball keeps to the line it is given until it hits something.
    // EventShoot is raised by hand because no controller takes this shot, and its listeners still
    // need to hear a kick.
    void launch(const vx::Vec3& from, const vx::Vec3& velocity) {
        ball().setUseGravity(false);
        ball().setPosition(from);
        ball().setVelocity(velocity);
        ball().setAngularVelocity(vx::Vec3(0.0f));
        shoot().endShot();  // the controller's speed hold stays out of these flights
        Shoot::EventShoot();
    }

    std::vector<SOUND_NAME> started;

private:
    vx::Event<SOUND_NAME>::Token _token = 0;
};

TEST_F(SimpleSoundLogicTest, TheSceneStartedWithTheCrowdAndTheWhistle) {
    ASSERT_TRUE(SoundManager::share);
    EXPECT_EQ(SoundManager::share->currentThemeSound, SOUND_NAME::BG_Crowd);
    EXPECT_EQ(SoundManager::share->soundSFX.count(SOUND_NAME::StartMatch), 1u);
}

TEST_F(SimpleSoundLogicTest, GoalSignalsByAreaAndNothingForAMiss) {
    struct Row {
        bool isGoal;
        Area area;
        std::vector<SOUND_NAME> sounds;
    };
    const std::vector<Row> rows = {
        {false, Area::Top, {}},
        {false, Area::None, {}},
        {true, Area::None, {SOUND_NAME::Ball_Hit_Goal}},
        {true, Area::Normal, {SOUND_NAME::Ball_Hit_Goal}},
        {true, Area::Top, {SOUND_NAME::Ball_Hit_Goal_Extra}},
        {true, Area::Left, {SOUND_NAME::Ball_Hit_Goal_Extra}},
        {true, Area::Right, {SOUND_NAME::Ball_Hit_Goal_Extra}},
        {true, Area::CornerLeft, {SOUND_NAME::Ball_Hit_Goal_Extra}},
        {true, Area::CornerRight, {SOUND_NAME::Ball_Hit_Goal_Extra}},
    };
    SimpleSoundLogic& logic = *SoundManager::share->gameObject().getComponent<SimpleSoundLogic>();
    for (const Row& r : rows) {
        started.clear();
        logic.OnGoal(r.isGoal, r.area);
        EXPECT_EQ(started, r.sounds) << r.isGoal << " " << areaName(r.area);
    }
    started.clear();
    GoalKeeper::EventBallHitGK();
    EXPECT_EQ(started, std::vector<SOUND_NAME>{SOUND_NAME::GoalKeeper_Catch});
}

// Whole lists are compared, so an extra, missing or swapped sound fails as well.
TEST_F(SimpleSoundLogicTest, AShotOffThePostSoundsTheKickThePostTheSignalAndTheCrowd) {
    // Grazing the inside of the right post, then into the goal low: a goal off the frame.
    launch({3.58f, 0.4f, -3.0f}, {0.0f, 0.0f, 15.0f});
    seconds(3.0f);
    const std::vector<SOUND_NAME> expected = {SOUND_NAME::Shoot, SOUND_NAME::Ball_Hit_Bar,
                                              SOUND_NAME::Ball_Hit_Goal_Extra, SOUND_NAME::Crowd_Goal};
    EXPECT_EQ(started, expected);
}

TEST_F(SimpleSoundLogicTest, OnceDestroyedTheLogicNoLongerListens) {
    vx::GameObject::destroy(*SoundManager::share->gameObject().getComponent<SimpleSoundLogic>());
    // The destruction needs a frame to go through before the signals are raised.
    rt.tick(kFrame);
    Shoot::EventShoot();
    GoalKeeper::EventBallHitGK();
    GoalDetermine::EventFinishShoot(true, Area::Top);
    // Only the three sounds these signals would start are counted, since the scene may start
    // others meanwhile.
    EXPECT_EQ(std::count(started.begin(), started.end(), SOUND_NAME::Shoot), 0);
    EXPECT_EQ(std::count(started.begin(), started.end(), SOUND_NAME::GoalKeeper_Catch), 0);
    EXPECT_EQ(std::count(started.begin(), started.end(), SOUND_NAME::Ball_Hit_Goal_Extra), 0);
}
