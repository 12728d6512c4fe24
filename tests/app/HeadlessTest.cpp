#include "app/Headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Paths.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

// --seconds is game seconds, as the trace counts them: the run ends with the first frame at or past
// them. A --dt above a frame's game-time cap is told, and the run takes as many frames as the game
// seconds need (one of 1/3 s, then 0.2 s each in the practice scene), not --seconds / --dt.
TEST(HeadlessTest, SecondsAreGameSecondsAndTheCapOnAFramesGameTimeIsTold) {
    const std::string dir = testing::TempDir() + "/headless-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    const struct {
        std::vector<std::string> args;
        std::string ended;
        bool capTold;
    } rows[] = {
        {{"--seconds", "2"}, "ended after 120 frames, 2.000 s of game time", false},
        {{"--seconds", "2", "--dt", "0.5"}, "ended after 10 frames, 2.133 s of game time", true},
        {{"--seconds", "0"}, "ended after 0 frames, 0.000 s of game time", false},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = {"--headless", "--scene", "Practice", "--data-dir", dir};
        args.insert(args.end(), row.args.begin(), row.args.end());
        std::string error;
        const auto options = parseCommandLine(args, error);
        ASSERT_TRUE(options) << error;
        vx::LogCapture log;
        ASSERT_EQ(runHeadless(*options, Paths::resolve(dir)), 0);
        vx::Resources::reset();
        std::string said;
        for (const std::string& l : log.lines()) said += l + "\n";
        EXPECT_TRUE(log.contains(row.ended)) << row.ended << "\n" << said;
        // The runtime's cap for the first frame, then the one the practice scene sets.
        for (const char* cap : {"0.333", "0.200"})
            EXPECT_EQ(log.contains(std::string("--dt 0.500 is more than one frame's game time may be here: each frame "
                                               "runs ") +
                                   cap + " s"),
                      row.capTold)
                << row.ended << " " << cap;
    }
    std::filesystem::remove_all(dir);
}

// A paused game's clock never reaches --seconds, and nothing a script plays can move it on: the run
// stops once the clock has stood still for a minute of frames, and says so.
TEST(HeadlessTest, ARunWhoseClockStandsStillStopsAndSaysSo) {
    const std::string dir = testing::TempDir() + "/headless-paused-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/pause.txt") << "3 key escape down\n3.1 key escape up\n";
    std::string error;
    const auto options = parseCommandLine({"--headless", "--scene", "Game", "--seconds", "30", "--script",
                                           dir + "/pause.txt", "--data-dir", dir, "--quiet"},
                                          error);
    ASSERT_TRUE(options) << error;
    vx::LogCapture log;
    ASSERT_EQ(runHeadless(*options, Paths::resolve(dir)), 0);
    vx::Resources::reset();
    EXPECT_TRUE(log.contains("before --seconds 30.000: the game clock stood still (paused) for 60.000 s"));
    // Paused a frame after the key, at 3.2 s of the clock, which then stood.
    EXPECT_TRUE(log.contains(" frames, 3.200 s of game time"));
    std::filesystem::remove_all(dir);
}
