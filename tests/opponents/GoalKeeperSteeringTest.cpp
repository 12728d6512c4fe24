#include <gtest/gtest.h>

#include "content/keeper/KeeperSteering.h"
#include "opponents/GoalKeeperSteering.h"
#include "platform/core/Input.h"
#include "tests/opponents/KeeperTestScene.h"

using keepertest::KeeperTestScene;

namespace {

constexpr float kHumanStep = 2.6f * 0.4f;  // m/s: the human level's move speed × the base speed

class GoalKeeperSteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.rt.setScreenSize(1280, 720);
        s.rt.beginBuild();
        steering = &content::buildKeeperSteering();
        s.rt.endBuild();
        s.frame();  // the computer takes the keeper at the end of the first frame
    }

    KeeperTestScene s;
    GoalKeeperSteering* steering = nullptr;
};

TEST_F(GoalKeeperSteeringTest, ButtonsShowOnlyWhileThePlayerKeepsGoal) {
    EXPECT_FALSE(steering->_buttons->activeSelf());
    s.fly->IsAIControl(false);
    EXPECT_TRUE(steering->_buttons->activeSelf());
    s.fly->IsAIControl(true);
    EXPECT_FALSE(steering->_buttons->activeSelf());
}

// A held key is a finger on the matching button: the keeper steps while it is held and stops when
// it is let go. Left steps toward +x (the keeper's left, the screen's left seen from behind).
TEST_F(GoalKeeperSteeringTest, KeysAndButtonsStepTheKeeperWhileHeld) {
    s.fly->IsAIControl(false);
    struct Row {
        const char* name;
        vx::Key key;
        bool useButton;
        bool left;
    };
    const Row rows[] = {
        {"left arrow", vx::Key::Left, false, true},    {"A", vx::Key::A, false, true},
        {"right arrow", vx::Key::Right, false, false}, {"D", vx::Key::D, false, false},
        {"left button", vx::Key::Left, true, true},    {"right button", vx::Key::Right, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const vx::Vec2 button = r.left ? vx::Vec2(115.0f, 115.0f) : vx::Vec2(1280.0f - 115.0f, 115.0f);
        const float x0 = s.keeperX();
        if (r.useButton)
            s.rt.input().pointerDown(button);
        else
            s.rt.input().keyDown(r.key);
        s.run(0.5f);
        EXPECT_EQ(vx::Input::touchCount(), 1);
        const float stepped = s.keeperX() - x0;
        EXPECT_NEAR(stepped, (r.left ? 1.0f : -1.0f) * kHumanStep * 0.5f, kHumanStep * 2.0f / 64.0f);

        if (r.useButton)
            s.rt.input().pointerUp(button);
        else
            s.rt.input().keyUp(r.key);
        s.run(2.0f / 64.0f);  // the release, and the frame in which "move" goes back to 0
        EXPECT_EQ(s.move(), 0);
        const float stopped = s.keeperX();
        s.run(0.25f);
        EXPECT_FLOAT_EQ(s.keeperX(), stopped);
    }
}

TEST_F(GoalKeeperSteeringTest, UnderComputerControlTheKeysDoNothing) {
    s.rt.input().keyDown(vx::Key::Left);
    s.run(0.5f);
    EXPECT_EQ(vx::Input::touchCount(), 0);
    EXPECT_EQ(s.move(), 0);
    EXPECT_FLOAT_EQ(s.keeperX(), 0.0f);
}

}  // namespace
