#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "platform/resources/Resources.h"

namespace {

// 64-bit FNV-1a: small, and the same on every machine.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

// Nine seconds of Practice from a seed and a script: a kick into the wall, a switch to keeping goal
// and the computer's kick past the keeper's dive. Any change to what the game does with the same
// input changes these bytes, so an unintended change fails here loudly.
TEST(PinnedTraceTest, AShortSeededScriptedPracticeGivesThePinnedTrace) {
    const std::string dir = testing::TempDir() + "/pinned-trace-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script.txt") << "0.5 swipe 640 190 690 470 0.18\n"
                                          "3.0 key k down\n3.1 key k up\n"
                                          "5.5 swipe 640 190 560 480 0.2\n";
    std::string error;
    const auto options = parseCommandLine({"--headless", "--scene", "Practice", "--seed", "4", "--seconds", "9",
                                           "--script", dir + "/script.txt", "--trace", dir + "/trace.jsonl",
                                           "--data-dir", dir + "/data"},
                                          error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(runHeadless(*options, Paths::resolve(dir + "/data")), 0);
    vx::Resources::reset();
    std::ifstream in(dir + "/trace.jsonl", std::ios::binary);
    std::ostringstream trace;
    trace << in.rdbuf();
    ASSERT_NE(trace.str().find("\"finish\""), std::string::npos) << trace.str();

    // When the game's behaviour changes on purpose, update this hash in the same commit as the
    // change, and say in the commit message why the trace changed. Never update it to make an
    // unexplained failure go away: that failure is what this test is for.
    EXPECT_EQ(fnv1a(trace.str()), 0x480aed8ec6d24082ull) << "the trace was:\n" << trace.str();
}
