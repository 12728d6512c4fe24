/*
 * Feeds pointer events to an InputState and checks what each following beginFrame reports. Events
 * wait in order, and a frame takes only as many as keep a press, a move and a release apart, so a
 * flick that arrives whole between two frames is spread over several.
 */
#include "platform/core/Input.h"

#include <gtest/gtest.h>

namespace {

struct Frame {
    bool pressed, held, released;
    vx::Vec2 at;
};

// Each row is one beginFrame, so a second call on the same state carries on where the last one
// stopped.
void expectFrames(vx::InputState& input, std::initializer_list<Frame> frames) {
    int n = 0;
    for (const Frame& f : frames) {
        input.beginFrame();
        EXPECT_EQ(input.pointerPressed(), f.pressed) << "frame " << n;
        EXPECT_EQ(input.pointerHeld(), f.held) << "frame " << n;
        EXPECT_EQ(input.pointerReleased(), f.released) << "frame " << n;
        EXPECT_EQ(input.pointerPosition(), f.at) << "frame " << n;
        ++n;
    }
}

}  // namespace

TEST(InputStateTest, AFlickWithinOneFrameIsPressedWhereItBeganThenMovedThenReleased) {
    vx::InputState input;
    input.pointerDown({640, 200});
    input.pointerMove({650, 300});
    input.pointerMove({700, 500});
    input.pointerUp({700, 500});
    // The two moves fall into one frame, which shows only the last place, {700, 500}.
    expectFrames(input, {{true, true, false, {640, 200}},
                         {false, true, false, {700, 500}},
                         {false, false, true, {700, 500}},
                         {false, false, false, {700, 500}}});
}

TEST(InputStateTest, ATapTakesTwoFramesAndHoverMovesDoNotHoldBackAPress) {
    vx::InputState input;
    input.pointerMove({10, 10});  // the mouse passing over, no button down
    input.pointerDown({20, 20});
    input.pointerUp({20, 20});
    expectFrames(input, {{true, true, false, {20, 20}}, {false, false, true, {20, 20}}});
    // A release right after a press, with no move between, and the next press after it.
    input.pointerDown({30, 30});
    input.pointerUp({30, 30});
    input.pointerDown({40, 40});
    // The press at {40, 40} needs a third frame, because the release before it takes the second.
    expectFrames(input, {{true, true, false, {30, 30}}, {false, false, true, {30, 30}}, {true, true, false, {40, 40}}});
}
