/*
 * Checks how practice turns run in both roles: the wall's size and kit, who kicks, and when the
 * next turn begins. build() sets up the stage and adds the turns component by hand, so that each
 * test picks the role directly. Time moves in fixed frames through run(), which makes the delays
 * testable from just below and just above.
 */
#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/PracticeTurns.h"
#include "match/GoalDetermine.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PracticeTurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed repeats the same random draws, and with them the same spots, on each run.
        vx::Random::seed(7);
        content::registerResources();
    }
    void TearDown() override { vx::Resources::reset(); }

    // The practice scene's stage and turns, with the player in goal when keeps is true.
    void build(bool keeps) {
        rt.beginBuild();
        content::buildMatchStage();
        // The role is set before endBuild and the first frame, so the first turn already starts
        // with it.
        vx::GameObject::create("Practice").addComponent<PracticeTurns>()._playerKeeps = keeps;
        rt.endBuild();
    }
    void run(float seconds) {
        // Runs whole frames until the time is reached, so it may go over by up to one frame: 1.9 s
        // is about 114 frames.
        for (float t = 0.0f; t < seconds; t += kFrame) rt.tick(kFrame);
    }
    static std::string kitOnWall() {
        const auto& texture = Wall::share->_renderers.front()->materials()[2]->mainTexture();
        return texture ? texture->name : "";
    }
    static int standing() {
        int n = 0;
        // activeSelf adds 1 for a figure that stands and 0 for one that is switched off.
        for (vx::GameObject* f : Wall::share->_bodies) n += f->activeSelf();
        return n;
    }

    vx::Runtime rt;
};

}  // namespace

TEST_F(PracticeTurnsTest, WallStandsForEverySpotInTheDefendersKit) {
    build(false);
    rt.tick(kFrame);
    const Wall& wall = *Wall::share;
    EXPECT_TRUE(wall.IsWall());
    // The expected count is worked out from the ball's own angle, so the check holds for whichever
    // spot was drawn.
    EXPECT_EQ(standing(), Wall::figureCount(Wall::kickAngle(Shoot::share->transform().position())));
    EXPECT_EQ(kitOnWall(), "UniformFootball_niemcy");
    EXPECT_TRUE(ShootAI::shareAI->willBeShootByUser);
    run(3.0f);
    EXPECT_FALSE(ShootAI::shareAI->_isShootByAI) << "the computer never kicks while the player shoots";
}

TEST_F(PracticeTurnsTest, WithThePlayerInGoalTheComputerKicksTwoSecondsAfterEachNewSpot) {
    build(true);
    int kicks = 0;
    // The event is static and the handler refers to a local counter, so it is removed by its token
    // before the test ends.
    const auto token = Shoot::EventShoot.add([&] { ++kicks; });
    rt.tick(kFrame);
    EXPECT_EQ(kitOnWall(), "UniformFootball_polska") << "the wall wears the player's kit";
    EXPECT_FALSE(ShootAI::shareAI->willBeShootByUser);
    // No kick by 1.9 s and one by 2.1 s places it at about 2 s.
    run(1.9f);
    EXPECT_EQ(kicks, 0);
    run(0.2f);
    EXPECT_EQ(kicks, 1);
    EXPECT_TRUE(ShootAI::shareAI->_isShootByAI);

    bool decided = false;
    const auto decision = GoalDetermine::EventFinishShoot.add([&](bool, Area) { decided = true; });
    // Waits for the shot to be decided, for at most 900 frames or 15 s.
    for (int f = 0; f < 900 && !decided; ++f) rt.tick(kFrame);
    ASSERT_TRUE(decided);
    const float firstSpotX = Shoot::share->BallPositionX();
    // 3.4 s after the decision is just short of 1.5 + 2 = 3.5 s, so the ball has moved but the
    // second kick is still to come; the next 0.3 s pass that point.
    run(1.5f + 1.9f);  // the new spot comes 1.5 s after the decision, the kick 2 s later
    EXPECT_EQ(kicks, 1);
    EXPECT_NE(Shoot::share->BallPositionX(), firstSpotX);
    run(0.3f);
    EXPECT_EQ(kicks, 2);
    GoalDetermine::EventFinishShoot.remove(decision);
    Shoot::EventShoot.remove(token);
}
