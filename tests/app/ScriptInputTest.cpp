/*
 * Checks how timed text commands are parsed and then replayed as pointer and key input. The
 * parsing tests look at the returned object, or at the error string filled on failure. The replay
 * tests step a fixed clock, feeding the script into a vx::InputState before beginFrame and reading
 * the state afterwards. Their frame times are multiples of 0.25 s, which floating point holds
 * exactly, so an event due at a frame's time is not pushed to the next frame by rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptInput.h"

using vx::Vec2;

TEST(ScriptInputTest, AMalformedLineIsReportedWithItsNumber) {
    // Each pair holds a bad line and the start of the message it must give. An entry may stop
    // early, as the 'key left' one does partway through the list of keys.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"0.5 swip 1 2 3 4 0.2", "unknown event 'swip'"},
        {"soon down 1 2", "'soon' is not a time"},
        {"-1 down 1 2", "'-1' is not a time"},
        {"0.1 down 1", "'down' needs X Y"},
        {"0.1 move 1 y", "'move' needs X Y"},
        {"0.1 up 5", "'up' takes nothing after it, or X Y in pixels"},
        {"0.1 up 5 5 5", "'5' is an extra word: 'up' takes X Y only"},
        {"0.1 swipe 0 0 10 10 0", "'swipe' needs X0 Y0 X1 Y1 and a duration above 0"},
        {"0.1 key banana down", "unknown key 'banana': the keys are left right up down a d w s space enter escape tab "
                                "backspace k p r m f1 f11 f12"},
        {"0.1 key left sideways", "'sideways' after 'key left': down or up"},
        {"0.1 key left", "'key' needs a key name and down or up: the keys are left right"},
        // Bytes of a binary file are shown escaped, never written raw to the terminal.
        {"\x01\x7f\xff down 1 2", "'\\x01\\x7f\\xff' is not a time"},
        {"0.1 \x1b[2J 1 2", "unknown event '\\x1b[2J'"},
        {"0.1", "a time needs an event"},
        {"0.5 tap 10 10 extra", "'extra' is an extra word: 'tap' takes X Y only"},
        {"0.5 swipe 1 2 3 4 0.2 9", "'9' is an extra word: 'swipe' takes X0 Y0 X1 Y1 D only"},
        {"0.5 key k down now", "'now' is an extra word: 'key' takes NAME down|up only"},
    };
    for (const auto& [line, what] : bad) {
        std::string error;
        // The comment and the blank line in front make the bad line number 3, so both must be
        // counted although neither yields an event. A valid line follows, and the parse must still
        // fail as a whole.
        EXPECT_FALSE(ScriptInput::parse("# a shot\n\n" + line + "\n1 up\n", error)) << line;
        // Searching backwards from position 0 can match only at the beginning, so this is a
        // starts-with test.
        EXPECT_EQ(error.rfind("line 3: " + what, 0), 0u) << line << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(ScriptInput::load("/nonexistent/swipe.txt", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // Cleared so that the text of the failed load above cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(ScriptInput::load(testing::TempDir(), error));
    EXPECT_NE(error.find("is a folder, not a script file"), std::string::npos) << error;
}

TEST(ScriptInputTest, CommentsBlankLinesAndEveryVerbParse) {
    std::string error;
    const auto s = ScriptInput::parse(
        "# warm-up\n"
        "  \n"
        "1.5 swipe 640 200 700 520 0.25   # toward the right post\n"
        "0.5 down 10 20\n"
        "0.6 move 10 40\n"
        "0.7 up\n"
        "2 tap 100 100\n"
        "3 key left down\n"
        "3.5 key left up\n",
        error);
    ASSERT_TRUE(s) << error;
    // Seven lines carry events, and a swipe or tap counts once. The swipe at 1.5 stands before the
    // press at 0.5, so the times need not ascend in the text.
    EXPECT_EQ(s->size(), 7u);
    EXPECT_FALSE(s->finished());
}

// Plays a script frame by frame into an input state and records what the game sees each frame.
struct Seen {
    bool pressed, held, released;
    Vec2 position;
};

std::vector<Seen> play(const std::string& text, int frames, double dt = 0.25) {
    std::string error;
    auto script = ScriptInput::parse(text, error);
    EXPECT_TRUE(script) << error;
    vx::InputState input;
    std::vector<Seen> seen;
    // Counting from 1 makes seen[k] the state at (k + 1) * dt: with the default step, seen[0] is
    // 0.25 s and seen[3] is 1 s.
    for (int i = 1; i <= frames; ++i) {
        script->feed(input, i * dt);
        input.beginFrame();
        seen.push_back({input.pointerPressed(), input.pointerHeld(), input.pointerReleased(), input.pointerPosition()});
    }
    return seen;
}

TEST(ScriptInputTest, ASwipePressesMovesAlongTheLineAndReleasesAtItsEnd) {
    // Frames every 0.25 s: press at 0.5, moves at 0.75 .. 1.25, the end point at 1.5, release at 1.75.
    const auto seen = play("0.5 swipe 100 100 100 500 1\n", 7);
    EXPECT_FALSE(seen[0].held);
    EXPECT_TRUE(seen[1].pressed);
    EXPECT_EQ(seen[1].position, Vec2(100, 100));
    for (int f = 2; f <= 4; ++f) {
        EXPECT_TRUE(seen[f].held && !seen[f].pressed);
        // At f = 2 the time is 0.75 s, a quarter of the way through the swipe, so y is 100 + 400 *
        // 0.25 = 200; f = 4 gives 400.
        EXPECT_NEAR(seen[f].position.y, 100.0f + 100.0f * (f - 1), 1e-3f) << f;
    }
    EXPECT_EQ(seen[5].position, Vec2(100, 500));
    EXPECT_TRUE(seen[5].held);
    EXPECT_TRUE(seen[6].released);
    EXPECT_EQ(seen[6].position, Vec2(100, 500));
}

TEST(ScriptInputTest, EdgesGetFramesOfTheirOwnSoNoMoveIsLost) {
    // All at the same moment: the press, then the move, then the release each need a frame.
    const auto seen = play("0.25 down 10 10\n0.25 move 10 300\n0.25 up\n0.25 tap 50 60\n", 6);
    EXPECT_TRUE(seen[0].pressed);
    EXPECT_EQ(seen[0].position, Vec2(10, 10));
    EXPECT_TRUE(seen[1].held && !seen[1].pressed);
    EXPECT_EQ(seen[1].position, Vec2(10, 300));
    EXPECT_TRUE(seen[2].released);
    EXPECT_EQ(seen[2].position, Vec2(10, 300));
    // The tap is also due at 0.25 s but waits behind the three events before it, so it presses at
    // 1 s and releases at 1.25 s.
    EXPECT_TRUE(seen[3].pressed);
    EXPECT_EQ(seen[3].position, Vec2(50, 60));
    EXPECT_TRUE(seen[4].released);
    EXPECT_FALSE(seen[5].held || seen[5].pressed || seen[5].released);
}

TEST(ScriptInputTest, KeysPassThrough) {
    std::string error;
    auto script = ScriptInput::parse("0.25 key right down\n0.75 key right up\n", error);
    ASSERT_TRUE(script);
    vx::InputState input;
    std::vector<bool> held;
    for (int i = 1; i <= 4; ++i) {
        script->feed(input, i * 0.25);
        input.beginFrame();
        held.push_back(input.keyHeld(vx::Key::Right));
    }
    // The frames fall at 0.25, 0.5, 0.75 and 1 s; the release at 0.75 already shows in the third.
    EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(script->finished());
}
