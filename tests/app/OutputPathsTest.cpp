/*
 * Checks that a run refuses to write over a file it reads, or to write two outputs to one file.
 * The test makes a real recording and a script, gives each a second name, and then asks for
 * outputs that reach them by different spellings. Every row goes through outputClash() for the
 * message and through runHeadless() for the status. After it the files are compared with the bytes
 * read beforehand, so an output opened too early shows up as a changed input. The working folder
 * belongs to the whole process and is put back at the end.
 */
#include "app/OutputPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "app/Recording.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes as they are, without newline conversion. A file that cannot be opened gives an
// empty string and no error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// An output that is an input, by name, through a symbolic or a hard link, or another spelling of
// the path, is refused before anything is written: the recording or script is still whole.
TEST(OutputPathsTest, AnOutputThatIsAnInputOrAnotherOutputIsRefusedAndNothingIsWritten) {
    const std::string dir = testing::TempDir() + "/output-paths-" + std::to_string(::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir + "/sub");
    // The relative rows run from the scratch folder.
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    // A path through "sub-.../.." can be opened only if that folder exists, and the last row needs
    // one that does.
    fs::create_directories("sub-" + std::to_string(::getpid()));
    const std::string rec = dir + "/run.rec", script = dir + "/swipe.txt";
    std::string error;
    {
        auto o = parseCommandLine({"--headless", "--scene", "Practice", "--seed", "3", "--seconds", "1", "--record", rec,
                                   "--data-dir", dir + "/data"},
                                  error);
        ASSERT_TRUE(o) << error;
        ASSERT_EQ(runHeadless(*o, Paths::resolve(dir + "/data")), 0);
        vx::Resources::reset();
    }
    std::ofstream(script) << "0.5 swipe 640 200 760 515 0.2\n";
    fs::create_symlink(rec, dir + "/link.rec");
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // cannot find it; the files themselves have to be compared.
    fs::create_hard_link(script, dir + "/hard.txt");
    const std::string recording = slurp(rec), swipe = slurp(script);
    // Shows that the recording is complete. An empty one would make the comparisons below pass for
    // nothing.
    ASSERT_NE(recording.find("# end"), std::string::npos);

    const struct {
        std::vector<std::string> args;
        std::string said;
    } rows[] = {
        {{"--replay", rec, "--trace", rec}, "--trace " + rec + " is the recording --replay plays"},
        {{"--replay", rec, "--trace", dir + "/link.rec"}, "is the recording --replay plays"},
        {{"--replay", dir + "/link.rec", "--record", rec}, "--record " + rec + " is the recording --replay plays"},
        {{"--replay", rec, "--trace", dir + "/sub/../run.rec"}, "is the recording --replay plays"},
        {{"--scene", "Practice", "--script", script, "--trace", dir + "/hard.txt"}, "is the script --script plays"},
        {{"--scene", "Practice", "--script", script, "--record", script}, "is the script --script plays"},
        {{"--scene", "Practice", "--trace", dir + "/out", "--record", dir + "/sub/../out"}, "are the same file"},
        // Relative, with nothing there yet: one spelling reaches an existing folder, the other not.
        {{"--scene", "Practice", "--trace", "vx-out-" + std::to_string(::getpid()), "--record",
          "sub-" + std::to_string(::getpid()) + "/../vx-out-" + std::to_string(::getpid())},
         "are the same file"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--headless", "--data-dir", dir + "/data"});
        auto o = parseCommandLine(args, error);
        ASSERT_TRUE(o) << error;
        if (!o->replay.empty()) {
            // As in a normal start, the options a recording carries are filled in before the run.
            ASSERT_TRUE(Recording::applyHeader(*o, error)) << error;
        }
        const std::string clash = outputClash(*o);
        EXPECT_NE(clash.find(row.said), std::string::npos) << clash;
        // The message must also tell the player what to do, not just what is wrong.
        EXPECT_NE(clash.find("choose"), std::string::npos) << clash;
        // Status 2 is a refusal, and it has to come before any output is opened: the checks below
        // look for changed inputs and for new files.
        EXPECT_EQ(runHeadless(*o, Paths::resolve(dir + "/data")), 2) << row.said;
        vx::Resources::reset();
        EXPECT_EQ(slurp(rec), recording);
        EXPECT_EQ(slurp(script), swipe);
        EXPECT_FALSE(fs::exists(dir + "/out"));
        EXPECT_FALSE(fs::exists("vx-out-" + std::to_string(::getpid())));
    }
    // Apart, they run.
    auto o = parseCommandLine({"--headless", "--replay", rec, "--trace", dir + "/again.jsonl", "--data-dir", dir + "/data"},
                              error);
    ASSERT_TRUE(o && Recording::applyHeader(*o, error)) << error;
    // An empty string means no clash.
    EXPECT_EQ(outputClash(*o), "");
    EXPECT_EQ(runHeadless(*o, Paths::resolve(dir + "/data")), 0);
    vx::Resources::reset();
    // Leaves the scratch folder before it is deleted, and gives later tests the working folder
    // they started with.
    fs::current_path(was);
    fs::remove_all(dir);
}
