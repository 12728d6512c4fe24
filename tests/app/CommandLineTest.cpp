/*
 * Checks how parseCommandLine turns an argument list, without the program's name, into options or
 * a refusal. A refusal is an empty optional plus a message, and the message is held to its wording
 * because it must tell the player which flag is wrong and what would be right. Most tests are
 * tables of arguments and expected text, walked by one loop. The frame count, the help and the
 * version text are checked beside it, as they rest on the same options.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

#include <sstream>

TEST(CommandLineTest, ParsesFlagsAndRejectsBadInput) {
    std::string error;
    auto o = parseCommandLine({"--headless", "--scene", "Practice", "--seconds", "5", "--seed", "7", "--size", "1080x1920"},
                              error);
    // Stops the test here on a refusal, as the lines below read through the optional.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Practice");
    EXPECT_EQ(o->seconds, 5.0f);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);

    // Each row breaks another rule: an unknown flag, a missing value, text for a number, a step of
    // zero, half a size, a negative seed, and two flags that exclude each other.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--dt", "0"}, {"--size", "12x"}, {"--seed", "-1"},
        {"--headless", "--screenshot", "x.png"}};
    for (const auto& args : bad) {
        // The string is shared by all rows; without this, the message of an earlier row would pass
        // for this one's.
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(usageText().find("--headless"), std::string::npos);
}

TEST(CommandLineTest, PracticeRoleAndComputerKeeperLevel) {
    std::string error;
    auto o = parseCommandLine({"--scene", "Practice", "--practice", "keep", "--gk-level", "12"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->practiceKeeps);
    EXPECT_EQ(o->gkLevel, 12);
    // Level 0 is the lowest real level, so it must come through as 0 and not be taken for a flag
    // left out.
    o = parseCommandLine({"--scene", "Practice", "--practice", "shoot", "--gk-level", "0"}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->practiceKeeps);
    EXPECT_EQ(o->gkLevel, 0);
    // With no flag the level is -1, outside the accepted 0 to 12, which keeps "not given" apart
    // from level 0.
    EXPECT_EQ(parseCommandLine({}, error)->gkLevel, -1);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--gk-level", "13"}, {"--gk-level", "-1"}, {"--gk-level", "x"}, {"--practice", "goal"}}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos);
    }
}

TEST(CommandLineTest, ABadValueNamesTheAcceptedRange) {
    // The values sit just outside a range (13 where 12 is the last) or are numbers only in form:
    // "inf" and "nan" read as floating point but give no length for a run. A row may hold just the
    // start of its message, as the "nan" one does.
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
        // rfind with position 0 can match only at the very start, so 0 means that the message
        // begins with the text and npos that it does not.
        EXPECT_EQ(error.rfind(what, 0), 0u) << error;
    }
}

TEST(CommandLineTest, ARunOfMoreThanAHundredMillionFramesIsRefused) {
    // The limit is on seconds divided by the step: 1 s at 1e-9 s is 10^9 frames, ten times too
    // many. The last row gives no --seconds and is refused all the same, so the length used by
    // default counts too. The frames of 1e30 s would not fit in a 64-bit integer.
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
    // 1e8 s at 1 s a frame lands on the limit itself, which is still allowed.
    EXPECT_EQ(headlessFrames(*o), kMaxHeadlessFrames);
    o = parseCommandLine({"--seconds", "0.5"}, error);
    ASSERT_TRUE(o) << error;
    // Without --dt a frame is about 1/60 s, so half a second is 30 frames.
    EXPECT_EQ(headlessFrames(*o), 30);
    EXPECT_EQ(headlessFrames(*parseCommandLine({"--seconds", "0"}, error)), 0);
}

TEST(CommandLineTest, VersionIsASwitch) {
    std::string error;
    const auto o = parseCommandLine({"--version"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->version);
    // Only the name and the space are fixed, so a new version number does not break this test.
    EXPECT_EQ(versionText().rfind("valdorix ", 0), 0u);
    EXPECT_NE(usageText().find("--version"), std::string::npos);
}

// A flag that would do nothing where the run goes is refused, and the message says where it works.
TEST(CommandLineTest, AFlagThatDoesNotApplyIsRefusedSayingWhereItDoes) {
    // A scene flag is refused both with no scene given and with the wrong one. Under --replay the
    // seed, the scene and the language come from the recording's header, so giving them again is
    // refused even where the values might agree. 1e300 is a finite double but larger than the
    // largest float, hence its own explanation in brackets.
    const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
        {{"--gk-level", "3"}, "--gk-level sets up the Practice scene: use it with --scene Practice"},
        {{"--scene", "Game", "--gk-level", "3"}, "--gk-level sets up the Practice scene"},
        {{"--practice", "keep"}, "--practice sets up the Practice scene: use it with --scene Practice"},
        {{"--team", "Germany"}, "--team is for the bot's tournaments: use it with --autoplay, without --scene Game"},
        {{"--tournaments", "3"}, "--tournaments is for the bot's tournaments"},
        {{"--scene", "Game", "--autoplay", "--team", "Spain"}, "--team is for the bot's tournaments"},
        {{"--scene", "Practice", "--autoplay"}, "--autoplay plays a duel (--scene Game) or tournaments from the menu"},
        {{"--scene", "Showcase", "--autoplay"}, "--autoplay plays a duel (--scene Game) or tournaments from the menu (no --scene, or --scene Menu), not --scene Showcase"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice: give it once"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--portrait", "--size", "640x480"}, "--portrait is the size 720x1280: give --portrait or --size, not both"},
        {{"--replay", "x.rec", "--seed", "3"}, "--seed is set by the recording under --replay"},
        {{"--replay", "x.rec", "--scene", "Game"}, "--scene is set by the recording under --replay"},
        {{"--replay", "x.rec", "--lang", "Turkish"}, "--lang is set by the recording under --replay"},
        {{"--quiet"}, "--quiet leaves out a headless run's summary: use it with --headless"},
        {{"--headless", "--after", "3"}, "--after is for the window; a headless run lasts --seconds"},
        {{"--headless", "--longest-frames", "5"},
         "--longest-frames times the window's frames; leave out --headless (or run under xvfb-run)"},
        {{"--seconds", "1e300"}, "bad value '1e300' for --seconds: a finite number of 0 or more (1e300 is too large: at most 3.40282e+38)"},
    };
    for (const auto& [args, what] : rows) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_EQ(error.rfind(what, 0), 0u) << error;
    }
    // Where they apply, they are taken.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--scene", "Practice", "--gk-level", "3", "--practice", "keep"},
             {"--autoplay", "--team", "Germany", "--tournaments", "3"},
             {"--scene", "Menu", "--autoplay", "--tournaments", "2"},
             {"--scene", "Game", "--autoplay"},
             {"--portrait"},
             {"--headless", "--quiet"},
             {"--replay", "x.rec", "--trace", "-", "--headless"}}) {
        std::string error;
        EXPECT_TRUE(parseCommandLine(args, error)) << args[0] << " " << args[1] << ": " << error;
    }
}

TEST(CommandLineTest, HelpGivesEveryRangeInOneColumn) {
    const std::string help = usageText();
    for (const char* said : {"1 to 100", "1 to 1000", "Groups (default), Round16, Quarter, Semi or Final", "--quiet"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
    // Every flag's help starts at the column of --help's own.
    const std::size_t column = help.find("show this help") - help.rfind('\n', help.find("show this help")) - 1;
    // The column counts from 0 within its line: text at offset 130 after a line break at offset
    // 100 gives 29.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Flag lines start with two spaces and "--"; headings and continued lines are passed over.
        if (line.rfind("  --", 0) != 0) continue;
        // Must come before the two checks below, which index the line at this column.
        ASSERT_GT(line.size(), column) << line;
        // A space before the column and none at it mean that the help starts exactly there. A flag
        // long enough to run into the column fails the first check.
        EXPECT_EQ(line[column - 1], ' ') << line;
        EXPECT_NE(line[column], ' ') << line;
    }
}
