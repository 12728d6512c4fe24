#ifdef VX_HAVE_DESKTOP

#include "app/desktop/FrameReport.h"

#include <gtest/gtest.h>

namespace {

struct Swap {
    double at;
    const char* scene;
    int drawCalls;
};

}  // namespace

// A frame is the time up to its own swap and belongs to the scene it showed; only the longest are
// kept, longest first; a scene's load is its busiest frame's and the mean of all.
TEST(FrameReportTest, KeepsTheLongestFramesWithTheirScenesAndEachScenesLoad) {
    FrameReport report(2);
    const Swap swaps[] = {
        {0.40, "Logo", 3},  // the first frame: the start, not a frame time
        {0.42, "Logo", 3}, {0.47, "Logo", 5}, {0.65, "Menu", 40},  // the menu's first frame took 0.18 s
        {0.67, "Menu", 44}, {0.80, "Game", 90}, {0.81, "Game", 130},
    };
    for (const Swap& s : swaps) report.afterSwap(s.at, s.scene, {s.drawCalls, 100, 7, 2 * 1048576});
    const std::string text = report.text();
    EXPECT_NE(text.find("Longest frames of 6 after the first (2 over 0.100 s):\n"
                        "  0.180 s for a frame of Menu, shown 0.650 s after start\n"
                        "  0.130 s for a frame of Game, shown 0.800 s after start\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Logo: 3 frames, 5 draw calls (3.7), 100 triangles (100), 7 state changes, 2.0 MB"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Menu: 2 frames, 44 draw calls (42.0)"), std::string::npos) << text;
    EXPECT_NE(text.find("  Game: 2 frames, 130 draw calls (110.0)"), std::string::npos) << text;
}

TEST(FrameReportTest, ARunOfOneFrameHasNoFrameTimes) {
    FrameReport report(5);
    report.afterSwap(0.3, "Empty", {});
    EXPECT_NE(report.text().find("Longest frames of 0 after the first (0 over 0.100 s):\nGPU load"), std::string::npos)
        << report.text();
}

#endif
