/*
 * Checks the command line parser from both sides: accepted lines by the options they fill in,
 * refused ones by an empty result and the words of the error. The refusals cover missing values,
 * values outside their range and runs with too many frames. The frame count derived from the
 * duration and the step is checked at its limit, at its default step and at zero.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLineTest, ParsesFlagsAndRejectsBadInput) {
    std::string error;
    auto o = parseCommandLine({"--headless", "--scene", "Practice", "--seconds", "5", "--seed", "7", "--size", "1080x1920"},
                              error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Practice");
    EXPECT_EQ(o->seconds, 5.0f);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);

    // One row for each kind of refusal: an unknown flag, a missing value, text for a number, a
    // step of zero, half a size, a negative seed, and --screenshot together with --headless, which
    // is accepted above.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--dt", "0"}, {"--size", "12x"}, {"--seed", "-1"},
        {"--headless", "--screenshot", "x.png"}};
    for (const auto& args : bad) {
        // Cleared for each row, so that a message from the row before cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(usageText().find("--headless"), std::string::npos);
}

TEST(CommandLineTest, PracticeRoleAndComputerKeeperLevel) {
    std::string error;
    auto o = parseCommandLine({"--practice", "keep", "--gk-level", "12"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->practiceKeeps);
    // 12 and, further down, 0 are the ends of the accepted range; 13 and -1 are refused just
    // outside it.
    EXPECT_EQ(o->gkLevel, 12);
    o = parseCommandLine({"--practice", "shoot", "--gk-level", "0"}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->practiceKeeps);
    EXPECT_EQ(o->gkLevel, 0);
    // Without the flag the level is -1, which keeps "not given" apart from the valid level 0.
    EXPECT_EQ(parseCommandLine({}, error)->gkLevel, -1);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--gk-level", "13"}, {"--gk-level", "-1"}, {"--gk-level", "x"}, {"--practice", "goal"}}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos);
    }
}

TEST(CommandLineTest, ABadValueNamesTheAcceptedRange) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
        {{"--gk-level", "13"}, "bad value '13' for --gk-level: 0 to 12"},
        {{"--dt", "2"}, "bad value '2' for --dt: above 0 to 1"},
        {{"--seconds", "-1"}, "bad value '-1' for --seconds: a finite number of 0 or more"},
        {{"--seconds", "inf"}, "bad value 'inf' for --seconds: a finite number of 0 or more"},
        {{"--seconds", "nan"}, "bad value 'nan' for --seconds"},
        {{"--practice", "goal"}, "bad value 'goal' for --practice: shoot or keep"},
        {{"--size", "0x5"}, "bad value '0x5' for --size: WxH, each from 1 to 16384"},
        {{"--gk-level"}, "--gk-level needs a value N (0 to 12)"},
    };
    for (const auto& [args, what] : rows) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        // Only the beginning of the message is compared, which is why the nan row can stop before
        // the range.
        EXPECT_EQ(error.rfind(what, 0), 0u) << error;
    }
}

TEST(CommandLineTest, ARunOfMoreThanAHundredMillionFramesIsRefused) {
    // With the default step of 1/60 s, 3e12 seconds come to 1.8e14 frames; one second in steps of
    // 1e-9 comes to 1e9. The last row shows that a tiny step is refused even with the default
    // duration.
    const std::vector<std::vector<std::string>> tooLong = {
        {"--seconds", "1e30"}, {"--seconds", "3e12"}, {"--dt", "1e-9", "--seconds", "1"}, {"--dt", "1e-9"}};
    for (const auto& args : tooLong) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[1];
        EXPECT_NE(error.find("at most 100000000 frames"), std::string::npos) << error;
    }
    std::string error;
    // 10^8 frames exactly is still a run.
    auto o = parseCommandLine({"--dt", "1", "--seconds", "1e8"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(headlessFrames(*o), kMaxHeadlessFrames);
    o = parseCommandLine({"--seconds", "0.5"}, error);
    ASSERT_TRUE(o) << error;
    // 0.5 s divided by the default step of 1/60 s.
    EXPECT_EQ(headlessFrames(*o), 30);
    // A run of zero seconds is accepted and has no frames, so it is not an error.
    EXPECT_EQ(headlessFrames(*parseCommandLine({"--seconds", "0"}, error)), 0);
}

TEST(CommandLineTest, VersionIsASwitch) {
    std::string error;
    const auto o = parseCommandLine({"--version"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->version);
    EXPECT_EQ(versionText().rfind("valdorix ", 0), 0u);
    EXPECT_NE(usageText().find("--version"), std::string::npos);
}
