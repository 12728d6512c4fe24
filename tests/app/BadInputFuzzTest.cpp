/*
 * Feeds thousands of broken inputs to the three parsers of the program: input scripts, recordings
 * and command lines. Each test builds a text or an argument list from a seeded generator, parses
 * it, and requires a non-empty or properly worded error when it is refused. Accepted scripts and
 * recordings are then played into an InputState until they report that they are finished. The
 * first two tests also count what was accepted, so that a parser which refuses nearly everything
 * fails too.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Recording.h"
#include "app/ScriptInput.h"
#include "platform/core/Input.h"

// Random and mutated scripts and command lines, seeded so a failure repeats. Every one must give a
// clear error or a clean run: never a crash, a hang or a sanitizer report.
namespace {

// Mixes words of the script language with numbers at the edges: 1e309 is too large for a double,
// 3.5.1 is no number, and the last entry is not valid UTF-8.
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
        // Every third text is made of random words, so 1000 of the 3000; the other 2000 are the
        // good script with one to three changes.
        if (i % 3 == 0) {
            for (int line = 0, lines = 1 + static_cast<int>(rng() % 6); line < lines; ++line) {
                // Zero to seven words, so a line may also be empty.
                for (int w = 0, words = static_cast<int>(rng() % 8); w < words; ++w) text += pick(rng) + " ";
                text += "\n";
            }
        } else {
            text = good;
            // The text must not be empty here, since the remainder by a size of 0 is undefined.
            for (int n = 1 + static_cast<int>(rng() % 3); n > 0 && !text.empty(); --n) {
                const std::size_t at = rng() % text.size();
                // Either swaps one to four characters for a word, cut off at the end of the text,
                // or overwrites one character with an arbitrary byte.
                if (rng() % 2)
                    text.replace(at, 1 + rng() % 4, pick(rng));
                else
                    text[at] = static_cast<char>(rng());
            }
        }
        std::string error;
        auto script = ScriptInput::parse(text, error);
        if (!script) {
            // rfind with position 0 finds the prefix only at the very start, so the error must
            // begin with the line it blames.
            EXPECT_EQ(error.rfind("line ", 0), 0u) << text;
            continue;
        }
        ++parsed;
        // A parsed script plays out within its last time plus its longest swipe; far past that it
        // must have finished.
        vx::InputState input;
        double t = 0.0;
        // 2000 frames at 60 a second cover about 33 s of script time. That plays the good script
        // through, but not one whose time was changed to a huge number.
        for (int frame = 0; frame < 2000 && !script->finished(); ++frame, t += 1.0 / 60.0) {
            script->feed(input, t);
            input.beginFrame();
        }
        // Jumps past any time a double is likely to hold in a script, so that late events come due
        // without stepping through them; up to ten more frames are then granted.
        script->feed(input, 1e300);
        for (int frame = 0; frame < 10 && !script->finished(); ++frame) {
            script->feed(input, 1e300);
            input.beginFrame();
        }
        EXPECT_TRUE(script->finished()) << text;
    }
    // Shows that enough texts got past the parser for the playing part to mean something.
    EXPECT_GT(parsed, 40);
}

TEST(BadInputFuzzTest, RecordingsAreRefusedWithALineOrAVersionOrPlayOut) {
    // The version is pasted in from the build, so the unchanged text names this program's own
    // version and only a mutation makes it differ.
    const std::string good = "# valdorix recording\n# version " VX_VERSION
                             "\n# seed 9\n# size 1280x720\n# dt 0.016666668\n# scene Game\n# seconds 3600\n"
                             "# match 3-7\n# stage Semi\n# lang English\n"
                             "1.3333334028720856 down 640.0321 199.87263\n1.35 move 661.08344 258.902\n"
                             "1.35 up 661.08344 258.902\n2.5 key left down\n2.6 key left up\n# end 300 frames\n";
    // Header words to be inserted with a random value, which gives repeated, misplaced and
    // malformed header lines.
    const std::vector<std::string> headerWords = {"# seed", "# size", "# dt", "# scene", "# version", "# end",
                                                  "# match", "# stage", "# practice", "# gk-level", "frames"};
    std::mt19937 rng(23);
    int played = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        for (int n = 1 + static_cast<int>(rng() % 3); n > 0 && !text.empty(); --n) {
            const std::size_t at = rng() % text.size();
            // One of four changes at a random place: replace, insert, cut off the rest, or erase.
            // A cut at 0 empties the text and ends the loop.
            switch (rng() % 4) {
                case 0: text.replace(at, 1 + rng() % 6, pick(rng)); break;
                case 1: text.insert(at, headerWords[rng() % headerWords.size()] + " " + pick(rng) + "\n"); break;
                case 2: text.resize(at); break;  // cut short, as by a crash
                default: text.erase(at, 1 + rng() % 20); break;
            }
        }
        Recording::Header header;
        std::string error;
        if (!Recording::readHeader(text, header, error)) {
            // A refused header blames either a line or the version that made the recording.
            EXPECT_TRUE(error.rfind("line ", 0) == 0 || error.rfind("made by valdorix", 0) == 0) << error;
            continue;
        }
        auto script = ScriptInput::parse(text, error);
        // A good header says nothing of the body, so the same text must still parse as a script
        // and then be accepted for playback as a recording.
        if (!script || !script->playAsRecorded(error)) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        ++played;
        vx::InputState input;
        // 300 frames are 5 s, beyond the last input of the unchanged recording at 2.6 s. Whatever
        // is later must finish in the single feed after the loop.
        for (int frame = 0; frame < 300 && !script->finished(); ++frame) {
            script->feed(input, frame / 60.0);
            input.beginFrame();
        }
        script->feed(input, 1e300);
        EXPECT_TRUE(script->finished()) << text;
    }
    EXPECT_GT(played, 100);
}

TEST(BadInputFuzzTest, CommandLinesParseOrSayWhatWasWrong) {
    const std::vector<std::string> flags = {"--headless", "--scene",    "--seconds",    "--dt",       "--seed",
                                            "--size",     "--portrait", "--screenshot", "--after",    "--data-dir",
                                            "--script",   "--trace",    "--practice",   "--gk-level", "--verbose",
                                            "--version",  "--help",     "-x",           "--",         "--seed=1",
                                            "--record",   "--replay",   "--fuzz",       "--autoplay"};
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::string> args;
        // Zero to six arguments, each a flag or a random word with even odds, so flags also turn
        // up without their value or with another flag in its place.
        for (int n = static_cast<int>(rng() % 7); n > 0; --n)
            args.push_back(rng() % 2 ? flags[rng() % flags.size()] : pick(rng));
        std::string error;
        const auto options = parseCommandLine(args, error);
        // An accepted command line is only parsed, never run.
        if (!options) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
