/*
 * Checks the two forms a log message takes: text converted for a terminal, and lines in a log
 * file. The first test feeds a table of strings straight to the conversion; the second sends two
 * messages through a real file and reads them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "platform/core/Log.h"

using vx::Log;

TEST(LogTest, ColourMarkupBecomesTheColourOnATerminalAndGoesElsewhere) {
    const struct {
        const char* text;
        // Each pair of hex digits becomes one decimal number: c3 is 12 * 16 + 3 = 195, so #c3ff55
        // gives 195;255;85. The fourth pair, cc in the second row, is dropped.
        const char* coloured;
        const char* plain;
    } rows[] = {
        {"<color=#c3ff55>Reset Ball Pos, x = -1.5</color>", "\x1b[38;2;195;255;85mReset Ball Pos, x = -1.5\x1b[0m",
         "Reset Ball Pos, x = -1.5"},
        {"a <color=#FF0000cc>b</color> c", "a \x1b[38;2;255;0;0mb\x1b[0m c", "a b c"},
        {"<color=red>named</color>", "named\x1b[0m", "named"},  // only #rrggbb has a colour here
        {"no markup < here >", "no markup < here >", "no markup < here >"},
        {"<color=#12345", "<color=#12345", "<color=#12345"},  // not closed: left as it is
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Log::forTerminal(r.text, true), r.coloured) << r.text;
        EXPECT_EQ(Log::forTerminal(r.text, false), r.plain) << r.text;
    }
}

TEST(LogTest, TheFileHoldsEachLineAfterTheSecondsSinceStartWithoutMarkup) {
    const std::string path = testing::TempDir() + "/vx-log-" + std::to_string(::getpid()) + ".log";
    std::remove(path.c_str());
    ASSERT_TRUE(Log::openFile(path));
    Log::setQuiet(true);
    Log::info("<color=#c3ff55>Reset Ball Pos, x = -1.5</color>");
    Log::warning("Settings file x can't be read");
    Log::setQuiet(false);
    Log::closeFile();
    std::ifstream in(path);
    // Group 2 refuses angle brackets, so a line with markup left in it fails to match.
    const std::regex line(R"(\[ *\d+\.\d{3}\] (warning: )?([^<>]*))");
    const char* texts[] = {"Reset Ball Pos, x = -1.5", "Settings file x can't be read"};
    int n = 0;
    for (std::string text; std::getline(in, text); ++n) {
        std::smatch m;
        // Stops at a third line, before n indexes past texts.
        ASSERT_LT(n, 2) << text;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        EXPECT_EQ(m[2].str(), texts[n]);
        EXPECT_EQ(m[1].matched, n == 1) << text;
    }
    EXPECT_EQ(n, 2);
    std::remove(path.c_str());
}
