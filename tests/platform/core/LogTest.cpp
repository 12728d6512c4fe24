/*
 * Checks that Log::forTerminal turns colour tags into terminal escape codes when colour is on and
 * strips them when it is off.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

using vx::Log;

TEST(LogTest, ColourMarkupBecomesTheColourOnATerminalAndGoesElsewhere) {
    const struct {
        const char* text;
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
    // The hex pairs become decimal: c3 is 12 * 16 + 3 = 195. A closing tag gives the reset code
    // even when its opening tag set no colour.
    for (const auto& r : rows) {
        EXPECT_EQ(Log::forTerminal(r.text, true), r.coloured) << r.text;
        EXPECT_EQ(Log::forTerminal(r.text, false), r.plain) << r.text;
    }
}
