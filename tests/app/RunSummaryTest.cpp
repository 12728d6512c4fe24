#include "app/RunSummary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "platform/resources/Resources.h"

namespace {

// What a headless run with these flags prints on standard output.
std::string stdoutOf(std::vector<std::string> args, const std::string& dir) {
    args.insert(args.end(), {"--headless", "--data-dir", dir});
    std::string error;
    const auto options = parseCommandLine(args, error);
    EXPECT_TRUE(options) << error;
    if (!options) return {};
    testing::internal::CaptureStdout();
    EXPECT_EQ(runHeadless(*options, Paths::resolve(dir)), 0);
    vx::Resources::reset();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// Without --trace a headless run ends with one line saying what it came to; --quiet leaves it out,
// and a trace on standard output is never mixed with it.
TEST(RunSummaryTest, AHeadlessRunWithoutATraceSaysWhatItCameToInOneLine) {
    const std::string dir = testing::TempDir() + "/run-summary-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/swipe.txt") << "0.5 swipe 640 200 760 515 0.2\n";
    const struct {
        std::vector<std::string> args;
        const char* line;  // a pattern of the whole output
    } rows[] = {
        {{"--scene", "Game", "--autoplay", "--seed", "4"},
         R"(duel: (win|lost|draw) \d+-\d+ after \d+ turns, \d+\.\d{3} s of game time\n)"},
        {{"--scene", "Practice", "--seconds", "4", "--script", dir + "/swipe.txt"},
         R"(Practice: [01] goals? from 1 shot, 4\.000 s of game time\n)"},
        {{"--scene", "Practice", "--seconds", "1"}, R"(Practice: no shots, 1\.000 s of game time\n)"},
        {{"--seconds", "1"}, R"(Logo: no tournament finished, 1\.000 s of game time\n)"},
        {{"--scene", "Game", "--autoplay", "--seed", "4", "--quiet"}, ""},
        {{"--scene", "Game", "--autoplay", "--seed", "4", "--trace", dir + "/trace.jsonl"}, ""},
    };
    for (const auto& row : rows) {
        const std::string out = stdoutOf(row.args, dir + "/data");
        EXPECT_TRUE(std::regex_match(out, std::regex(row.line))) << out;
    }
    // --trace -: every line of standard output is a trace line.
    const std::string traced = stdoutOf({"--scene", "Game", "--autoplay", "--seed", "4", "--trace", "-"}, dir + "/data");
    std::istringstream lines(traced);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_GT(n, 10);
    EXPECT_NE(traced.find("\"duel_end\""), std::string::npos);
    std::filesystem::remove_all(dir);
}
