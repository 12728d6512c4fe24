#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptInput.h"
#include "platform/core/Input.h"

// Random and mutated scripts and command lines, seeded so a failure repeats. Every one must give a
// clear error or a clean run: never a crash, a hang or a sanitizer report.
namespace {

const std::vector<std::string> kWords = {
    "0", "0.5", "1",    "-1",   "1e309", "-1e309", "nan",   "inf", "-inf", "1e-300", "99999999999", "3.5.1",
    "",  "x",   "down", "move", "up",    "tap",    "swipe", "key", "left", "enter",  "escape",      "space",
    "#", "k",   "f12",  "640",  "200",   "760",    "515",   "0.2", "\t",   "1280",   "720",         "\xff\xfe"};

std::string pick(std::mt19937& rng) { return kWords[rng() % kWords.size()]; }

TEST(BadInputFuzzTest, ScriptsParseOrSayWhichLineIsWrongAndThenPlayOut) {
    const std::string good =
        "0.5 swipe 640 200 760 515 0.2\n1 tap 10 10\n1.5 down 5 5\n1.6 move 9 9\n1.7 up\n2 key left down\n2.1 key left "
        "up\n";
    std::mt19937 rng(11);
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        if (i % 3 == 0) {
            for (int line = 0, lines = 1 + static_cast<int>(rng() % 6); line < lines; ++line) {
                for (int w = 0, words = static_cast<int>(rng() % 8); w < words; ++w) text += pick(rng) + " ";
                text += "\n";
            }
        } else {
            text = good;
            for (int n = 1 + static_cast<int>(rng() % 3); n > 0 && !text.empty(); --n) {
                const std::size_t at = rng() % text.size();
                if (rng() % 2)
                    text.replace(at, 1 + rng() % 4, pick(rng));
                else
                    text[at] = static_cast<char>(rng());
            }
        }
        std::string error;
        auto script = ScriptInput::parse(text, error);
        if (!script) {
            EXPECT_EQ(error.rfind("line ", 0), 0u) << text;
            continue;
        }
        ++parsed;
        // A parsed script plays out within its last time plus its longest swipe; far past that it
        // must have finished.
        vx::InputState input;
        double t = 0.0;
        for (int frame = 0; frame < 2000 && !script->finished(); ++frame, t += 1.0 / 60.0) {
            script->feed(input, t);
            input.beginFrame();
        }
        script->feed(input, 1e300);
        for (int frame = 0; frame < 10 && !script->finished(); ++frame) {
            script->feed(input, 1e300);
            input.beginFrame();
        }
        EXPECT_TRUE(script->finished()) << text;
    }
    EXPECT_GT(parsed, 40);
}

TEST(BadInputFuzzTest, CommandLinesParseOrSayWhatWasWrong) {
    const std::vector<std::string> flags = {"--headless", "--scene",    "--seconds",    "--dt",       "--seed",
                                            "--size",     "--portrait", "--screenshot", "--after",    "--data-dir",
                                            "--script",   "--trace",    "--practice",   "--gk-level", "--verbose",
                                            "--version",  "--help",     "-x",           "--",         "--seed=1"};
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::string> args;
        for (int n = static_cast<int>(rng() % 7); n > 0; --n)
            args.push_back(rng() % 2 ? flags[rng() % flags.size()] : pick(rng));
        std::string error;
        const auto options = parseCommandLine(args, error);
        if (!options) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
