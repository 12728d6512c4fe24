#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

using namespace vx;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vx-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsTest, ValuesPersistAcrossRuns) {
    {
        SettingsStore s(path);
        EXPECT_FALSE(s.hasKey("HIGHSCORE"));
        EXPECT_EQ(s.getInt("SOUND", 1), 1);
        s.setInt("HIGHSCORE", 1250);
        s.setInt("SOUND", 0);
    }
    SettingsStore s(path);
    EXPECT_EQ(s.getInt("HIGHSCORE"), 1250);
    EXPECT_EQ(s.getInt("SOUND", 1), 0);
}

TEST_F(SettingsTest, DamagedFileIsMovedAsideAndDefaultsUsed) {
    for (const char* junk : {"{\"HIGHSCORE\": 12", "[1,2]", "{\"HIGHSCORE\": \"x\"}", "\x01\x02garbage"}) {
        { std::ofstream(path) << junk; }
        LogCapture log;
        SettingsStore s(path);
        EXPECT_FALSE(s.hasKey("HIGHSCORE")) << junk;
        EXPECT_TRUE(log.contains("damaged")) << junk;
        EXPECT_TRUE(fs::exists(path + ".damaged"));
        s.setInt("Tutorial", 2);
        EXPECT_EQ(SettingsStore(path).getInt("Tutorial"), 2) << "the next write starts a clean file";
        fs::remove(path);
    }
}

TEST_F(SettingsTest, KilledWriterLeavesOldOrNewValue) {
    SettingsStore(path).setInt("HIGHSCORE", 1);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            SettingsStore s(path);
            for (int i = 0;; ++i) s.setInt("HIGHSCORE", 1000 + i);
        }
        ::usleep(2000 + round * 500);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        LogCapture log;
        SettingsStore s(path);
        EXPECT_FALSE(log.contains("damaged")) << "round " << round;
        EXPECT_TRUE(s.hasKey("HIGHSCORE"));
    }
}

TEST_F(SettingsTest, UnwritableFolderKeepsValuesInMemory) {
    // A folder that is really a file: not even root can write under it.
    { std::ofstream(dir / "blocked") << "x"; }
    LogCapture log;
    SettingsStore s((dir / "blocked" / "settings.json").string());
    s.setInt("MUSIC", 0);
    s.setInt("MUSIC", 1);
    EXPECT_EQ(s.getInt("MUSIC"), 1);
    EXPECT_EQ(log.count("couldn't be saved"), 1u) << "said once, not on every write";
}
