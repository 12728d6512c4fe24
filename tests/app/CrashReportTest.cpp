/*
 * Crashes a child process on purpose and reads the report it leaves behind. For each of two
 * causes, an abort and an uncaught exception, the parent makes an empty folder, forks, waits for
 * the child to die, and then searches the one report for the version, seed, cause, recording path
 * and log lines.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/CrashReport.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

void throwOutOfTheGame() { throw std::runtime_error("the ball left the world"); }

// An exception that leaves a function which may not throw ends the program, as one that escapes
// the main loop does.
void runNoexcept(void (*f)()) noexcept { f(); }

// A crashing game: 250 log lines, then the fault; the report keeps the last 200.
[[noreturn]] void crash(const std::string& folder, bool exception) {
    CrashReport::install("9.9", 42, folder);
    CrashReport::setRecording(folder + "/run.rec");
    for (int i = 1; i <= 250; ++i) vx::Log::info("line " + std::to_string(i));
    if (exception) runNoexcept(throwOutOfTheGame);
    std::abort();
}

std::string onlyReportIn(const fs::path& folder) {
    std::string found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("crash-", 0) == 0) {
            // An uncaught exception ends in an abort as well, so one crash could be written down
            // twice; a second file fails here. With no report the result stays empty and the
            // searches for its contents fail.
            EXPECT_TRUE(found.empty()) << "two reports";
            std::ifstream in(e.path());
            std::stringstream s;
            s << in.rdbuf();
            found = s.str();
        }
    return found;
}

TEST(CrashReportTest, AFatalFaultLeavesOneReportWithVersionSeedAndTheLastLines) {
    const struct {
        bool exception;
        const char* cause;
    } rows[] = {{false, "cause: signal SIGABRT"}, {true, "cause: an uncaught exception: the ball left the world"}};
    for (const auto& row : rows) {
        const fs::path folder = fs::temp_directory_path() /
                                ("vx-crash-" + std::to_string(::getpid()) + "-" + std::to_string(row.exception));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Quiet keeps the 250 lines off the test output, yet the report must still hold the
            // last of them.
            vx::Log::setQuiet(true);
            // Never returns, so the child cannot run on into the parent's checks.
            crash(folder.string(), row.exception);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Both causes must end in the same signal, because std::terminate calls abort by default;
        // the report must not turn the crash into a normal exit.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
        const std::string report = onlyReportIn(folder);
        EXPECT_NE(report.find("version: 9.9\nseed: 42\n"), std::string::npos) << report;
        EXPECT_NE(report.find(row.cause), std::string::npos) << report;
        EXPECT_NE(report.find("recording: " + folder.string() + "/run.rec"), std::string::npos);
        // Of 250 lines the last 200 are 51 to 250, so 50 is the newest one dropped.
        EXPECT_EQ(report.find("line 50\n"), std::string::npos);
        EXPECT_NE(report.find("line 51\n"), std::string::npos);
        EXPECT_NE(report.find("line 250\n"), std::string::npos);
        fs::remove_all(folder);
    }
}

}  // namespace
