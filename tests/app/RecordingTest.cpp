/*
 * Checks that a recording holds all that is needed to play a run again, and that a file which
 * cannot do so is refused with a reason. Recordings come from three sources here: a run with
 * --record, text written by hand after kHeader, and a ScriptedRun switched to recording halfway.
 * run() takes them through the same steps as the program, with the header applied between parsing
 * and playing. Traces and recordings are read back whole and compared as bytes or searched for
 * their lines.
 */
#include "app/Recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"

namespace {

// A folder of this process's own: other build trees may run the same tests at once.
std::string scratch(const std::string& name) {
    // The name keeps the tests of one process apart, and the process id those of different ones.
    const std::string dir = testing::TempDir() + "/recording-" + std::to_string(::getpid()) + "-" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A missing file reads as an empty string, so a test that compares two files must also check that
// one of them holds something.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// `valdorix --headless ARGS` as main() runs it: the command line, a replay's header, then the run.
int run(std::vector<std::string> args, const std::string& dir, std::string& error) {
    // Callers must not pass these flags themselves, because the parser refuses a flag given twice.
    args.insert(args.end(), {"--headless", "--data-dir", dir});
    auto options = parseCommandLine(args, error);
    if (!options) return 2;
    if (!options->replay.empty() && !Recording::applyHeader(*options, error)) return 2;
    // A refusal in here also gives 2 but leaves the error text empty, as runHeadless has no
    // parameter for it.
    const int status = runHeadless(*options, Paths::resolve(dir));
    vx::Resources::reset();
    return status;
}

constexpr const char* kHeader =
    "# valdorix recording\n# version " VX_VERSION "\n# seed 4\n# size 1280x720\n# dt 0.016666668\n# scene Practice\n";

}  // namespace

TEST(RecordingTest, AnAutoplayedDuelRecordedAndReplayedWritesTheSameTraceByteForByte) {
    const std::string dir = scratch("duel");
    std::string error;
    ASSERT_EQ(run({"--scene", "Game", "--autoplay", "--seed", "2", "--stage", "Round16", "--record", dir + "/duel.rec",
                   "--trace", dir + "/played.jsonl"},
                  dir + "/first", error),
              0)
        << error;
    const std::string recording = slurp(dir + "/duel.rec");
    EXPECT_EQ(recording.rfind("# valdorix recording\n# version " VX_VERSION "\n# seed 2\n# size 1280x720\n", 0), 0u)
        << recording.substr(0, 200);
    // The stage must be in the header: the replay below is given no --stage, and the group stage
    // would play by other rules.
    EXPECT_NE(recording.find("\n# stage Round16\n"), std::string::npos);
    EXPECT_NE(recording.find(" down "), std::string::npos) << "the bot's presses are in it";
    EXPECT_NE(recording.find("\n# end "), std::string::npos);

    // In a fresh data folder, as a player who was sent the file would.
    ASSERT_EQ(run({"--replay", dir + "/duel.rec", "--trace", dir + "/replayed.jsonl"}, dir + "/second", error), 0)
        << error;
    const std::string played = slurp(dir + "/played.jsonl");
    // Two missing traces would also be equal; this shows that the duel was played to its end.
    EXPECT_NE(played.find("\"duel_end\""), std::string::npos);
    EXPECT_EQ(slurp(dir + "/replayed.jsonl"), played);
}

TEST(RecordingTest, AnotherVersionsOrADamagedRecordingIsRefusedWithItsLineAndStatusTwo) {
    const std::string dir = scratch("refused");
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"a plain script", "0.5 tap 10 10\n", "recording " + dir + "/a plain script: line 1: not a valdorix recording"},
        {"another version", "# valdorix recording\n# version 0.0\n# seed 1\n# size 8x8\n# dt 0.01\n# scene Menu\n",
         "made by valdorix 0.0, and this is valdorix " VX_VERSION ": a recording plays again only in the version"},
        {"a bad seed", "# valdorix recording\n# version " VX_VERSION "\n# seed -3\n", "line 3: bad seed '-3'"},
        {"no scene", "# valdorix recording\n# version " VX_VERSION "\n# seed 1\n# size 8x8\n# dt 0.01\n1 up\n",
         "line 6: the header has no '# scene' line"},
        {"a broken size", std::string(kHeader) + "# size 1280x\n", "line 7: bad size '1280x'"},
        {"a damaged event", std::string(kHeader) + "0.5 down 10 10\n0.6 mvoe 10 10\n", "line 8: unknown event 'mvoe'"},
        {"a cut line", std::string(kHeader) + "0.5 down 10\n", "line 7: 'down' needs X Y"},
        {"a swipe", std::string(kHeader) + "0.5 swipe 1 1 9 9 0.2\n", "not taps or swipes"},
        {"a bad end", std::string(kHeader) + "0.5 down 1 1\n# end many frames\n", "line 8: the end line must read"},
        {"no file", "", "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        // This one case leaves its file unwritten, so that opening it fails.
        if (std::string(c.name) != "no file") std::ofstream(path, std::ios::binary) << c.text;
        std::string error;
        EXPECT_EQ(run({"--replay", path}, dir + "/data", error), 2);
        // What the refused run said, whichever step refused it.
        if (error.empty()) {
            // An empty text means that the header passed and the run itself refused the events.
            // Opening the same file directly brings out the message.
            Options options;
            options.replay = path;
            ScriptedRun scripted;
            EXPECT_FALSE(scripted.open(options, error));
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(RecordingTest, ARecordingCutShortByACrashStillReplaysForItsHeadersSeconds) {
    const std::string dir = scratch("cut");
    // The file has no "# end" line and the pointer is never released, as after a crash. The length
    // then comes from "# seconds 1.5".
    std::ofstream(dir + "/cut.rec") << kHeader << "# seconds 1.5\n0.5 down 600 200\n0.7 move 640 500\n";
    std::string error;
    EXPECT_EQ(run({"--replay", dir + "/cut.rec", "--verbose"}, dir + "/data", error), 0) << error;
}

// F9 on the desktop: a recording started in the middle of a run still holds the run from its first
// frame, so it replays like one made with --record.
TEST(RecordingTest, ARecordingStartedLateHoldsTheRunFromItsFirstFrame) {
    const std::string dir = scratch("late");
    std::ofstream(dir + "/script.txt") << "0.5 swipe 640 190 690 470 0.18\n";
    std::string error;
    auto options = parseCommandLine({"--headless", "--scene", "Practice", "--seed", "4", "--seconds", "4", "--script",
                                     dir + "/script.txt", "--data-dir", dir + "/data"},
                                    error);
    ASSERT_TRUE(options) << error;
    {
        ScriptedRun scripted;
        // Comes before the first frame, so that the input is kept from the start although no
        // recording is open yet.
        scripted.keepInput();
        ASSERT_TRUE(scripted.open(*options, error)) << error;
        vx::Runtime rt;
        rt.setScreenSize(1280, 720);
        ASSERT_TRUE(startGame(rt, *options, Paths::resolve(dir + "/data"), options->seed));
        // 240 frames of about 1/60 s are the 4 s of the options. Frame 120 is at about 2 s, long
        // after the swipe has ended at 0.68 s.
        for (int frame = 0; frame < 240; ++frame) {
            if (frame == 120) {
                EXPECT_EQ(scripted.toggleRecording(dir + "/late.rec"), "Recording to " + dir + "/late.rec");
            }
            // Has to come before the tick, so that the frame sees the input due in it.
            scripted.beforeTick(rt, options->dt);
            rt.tick(options->dt);
        }
        // The second call ends the recording and does not use its path: the message names
        // late.rec, and other.rec must not exist afterwards.
        EXPECT_EQ(scripted.toggleRecording(dir + "/other.rec"), "Recording saved to " + dir + "/late.rec");
    }
    vx::Resources::reset();
    const std::string recording = slurp(dir + "/late.rec");
    EXPECT_NE(recording.find("\n# seed 4\n# size 1280x720\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find(" down "), std::string::npos) << "the swipe at 0.5 s, before F9, is in it";
    // The count runs from the first frame; counted from the key press it would be 120.
    EXPECT_NE(recording.find("\n# end 240 frames\n"), std::string::npos) << recording;
    EXPECT_FALSE(std::filesystem::exists(dir + "/other.rec"));
}
