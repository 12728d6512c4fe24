#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

using namespace vx;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folder.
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

TEST_F(SettingsTest, DamagedFileKeepsEveryReadableKeyAndIsMovedAsideUnderItsOwnName) {
    const struct {
        const char* text;
        std::map<std::string, int> kept;
    } rows[] = {
        // torn in the middle of the last value: what came before it is whole
        {"{\n  \"HIGHSCORE\": 1250,\n  \"MUSIC\": 0,\n  \"SOUND\": 1", {{"HIGHSCORE", 1250}, {"MUSIC", 0}}},
        {"{\n  \"MUSIC\": 0,\n  \"Tutorial\": 3\n}\n\x01", {{"MUSIC", 0}, {"Tutorial", 3}}},
        {"{\"HIGHSCORE\": \"x\", \"SOUND\": 0}", {{"SOUND", 0}}},
        {"{\"HIGHSCORE\": 99999999999, \"MUSIC\": 1}", {{"MUSIC", 1}}},
        {"[1,2]", {}},
        {"\x01\x02garbage", {}},
        {"", {}},
    };
    int backups = 0;
    for (const auto& row : rows) {
        { std::ofstream(path, std::ios::binary) << row.text; }
        LogCapture log;
        {
            SettingsStore s(path);
            EXPECT_TRUE(log.contains("damaged")) << row.text;
            for (const char* key : {"HIGHSCORE", "MUSIC", "SOUND", "Tutorial"}) {
                const auto want = row.kept.find(key);
                EXPECT_EQ(s.hasKey(key), want != row.kept.end()) << row.text << " " << key;
                if (want != row.kept.end()) {
                    EXPECT_EQ(s.getInt(key), want->second) << row.text;
                }
            }
        }
        ++backups;
        EXPECT_TRUE(fs::exists(backups == 1 ? path + ".damaged" : path + ".damaged." + std::to_string(backups)));
        // What was kept is on disk again, in a clean file, before any new value is set.
        LogCapture again;
        SettingsStore reread(path);
        EXPECT_FALSE(again.contains("damaged")) << row.text;
        EXPECT_EQ(reread.hasKey("MUSIC"), row.kept.count("MUSIC") != 0) << row.text;
        fs::remove(path);
    }
}

TEST_F(SettingsTest, KilledWriterLeavesTheOldOrTheNewFileNeverATornOne) {
    // Every write stores two keys with the same value; a torn or mixed file would break the pair.
    {
        SettingsStore s(path);
        s.setInt("A", 0);
        s.setInt("B", 0);
    }
    int last = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = ::fork();
        // A failed fork returns -1, and kill() with -1 signals every process it may reach, so the
        // test must stop here.
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::setQuiet(true);
            SettingsStore s(path);
            s.setInt("B", s.getInt("A"));  // the last round may have ended between the two
            // Never ends by itself: the child writes until the parent's SIGKILL, which can land at
            // any point of a write.
            for (int i = s.getInt("A") + 1;; ++i) {
                s.setInt("A", i);
                s.setInt("B", i);
            }
        }
        ::usleep(500 + (round % 7) * 400);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        LogCapture log;
        SettingsStore s(path);
        ASSERT_FALSE(log.contains("damaged")) << "round " << round;
        const int a = s.getInt("A", -1), b = s.getInt("B", -1);
        // The kill lands between the two writes or after both: B is A or one behind.
        ASSERT_TRUE(b == a || b == a - 1) << "round " << round << ": " << a << " " << b;
        // A value saved in an earlier round must not be lost, so A never goes backwards.
        ASSERT_GE(a, last) << "round " << round;
        last = a;
        // A kill in the middle of a write can leave this file behind; the next round starts
        // without it.
        fs::remove(path + ".tmp");
    }
}

TEST_F(SettingsTest, RandomAndMutatedFilesAlwaysGiveAStore) {
    const std::string good = "{\n  \"HIGHSCORE\": 1250,\n  \"MUSIC\": 0,\n  \"SOUND\": 1,\n  \"Tutorial\": 2\n}\n";
    // A fixed seed, so that the index printed on a failure leads to the same text again.
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        std::string text = good;
        // Every fourth text is pure noise of 0 to 63 bytes; the others are the good file with one
        // to four edits.
        if (i % 4 == 0) {
            text.assign(rng() % 64, '\0');
            for (char& c : text) c = static_cast<char>(rng());
        } else {
            // An earlier edit may have emptied the text, and the modulo by its size below would
            // then divide by zero.
            for (int n = 1 + static_cast<int>(rng() % 4); n > 0 && !text.empty(); --n) {
                const std::size_t at = rng() % text.size();
                switch (rng() % 3) {
                    case 0:
                        text[at] = static_cast<char>(rng());
                        break;
                    case 1:
                        text.erase(at, 1 + rng() % 8);
                        break;
                    default:
                        text.resize(at);
                        break;
                }
            }
        }
        { std::ofstream(path, std::ios::binary) << text; }
        LogCapture log;
        SettingsStore s(path);
        s.setInt("Tutorial", 3);
        // Read by a second store while the first is still alive, so the value must be on disk when
        // setInt returns.
        EXPECT_EQ(SettingsStore(path).getInt("Tutorial"), 3) << i;
        // Takes the backups away too, so each round starts in an empty folder.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    }
}

TEST_F(SettingsTest, UnwritableFolderKeepsValuesInMemory) {
    // A folder that is really a file: not even root can write under it.
    { std::ofstream(dir / "blocked") << "x"; }
    LogCapture log;
    // The path leads through a plain file, so both saves below fail while the values stay readable
    // from the store.
    SettingsStore s((dir / "blocked" / "settings.json").string());
    s.setInt("MUSIC", 0);
    s.setInt("MUSIC", 1);
    EXPECT_EQ(s.getInt("MUSIC"), 1);
    EXPECT_EQ(log.count("couldn't be saved"), 1u) << "said once, not on every write";
}

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A file that is there but cannot be read is not a first start: the best score in it must survive
// the run, whatever the run sets.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOverAndKeepsTheBestScore) {
    const std::string stored = "{\"HIGHSCORE\":50,\"Tutorial\":3}";
    enum class Block { Permission, LinkLoop };
    for (const Block block : {Block::Permission, Block::LinkLoop}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (block == Block::LinkLoop) {
            // settings.json -> loop.json -> settings.json: no one, root included, can open it.
            fs::create_symlink("loop.json", path);
            fs::create_symlink("settings.json", dir / "loop.json");
        } else {
            std::ofstream(path, std::ios::binary) << stored;
        }
        // As the issue was met: a root-owned mode-600 file in the user's own folder. Run as root,
        // the store runs as another user meanwhile; run as a user, the file is the user's, mode 000.
        const bool root = ::geteuid() == 0;
        if (block == Block::Permission) {
            ::chmod(path.c_str(), root ? 0600 : 0000);
            if (root) {
                ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
                ASSERT_EQ(::seteuid(65534), 0);
            }
        }
        {
            LogCapture log;
            SettingsStore s(path);
            EXPECT_TRUE(log.contains("can't be read")) << static_cast<int>(block);
            EXPECT_TRUE(log.contains("leaving the file as it is"));
            EXPECT_FALSE(s.hasKey("HIGHSCORE"));
            // The run goes on with its settings in memory.
            s.setInt("Tutorial", 1);
            s.setInt("HIGHSCORE", 20);
            EXPECT_EQ(s.getInt("Tutorial"), 1);
            EXPECT_EQ(s.getInt("HIGHSCORE"), 20);
            EXPECT_FALSE(log.contains("couldn't be saved")) << "it was never tried";
        }
        if (block == Block::Permission && root) {
            ASSERT_EQ(::seteuid(0), 0);
        }
        if (block == Block::Permission) ::chmod(path.c_str(), 0600);
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        if (block == Block::LinkLoop) {
            EXPECT_TRUE(fs::is_symlink(path)) << "the link was not replaced by a file";
            continue;
        }
        EXPECT_EQ(fileText(path), stored);
        EXPECT_EQ(SettingsStore(path).getInt("HIGHSCORE"), 50);
    }
}

// What the store never wrote is refused before it is read and moved aside with the reason; the
// next start is clean.
TEST_F(SettingsTest, AFolderOrAnOversizedFileIsMovedAsideSayingWhy) {
    const struct {
        const char* name;
        const char* reason;
    } rows[] = {{"folder", "it is a folder"}, {"oversized", "bytes; the game never writes one larger than"}};
    for (const auto& row : rows) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (std::string(row.name) == "folder") {
            fs::create_directories(path);
            std::ofstream(path + "/inside") << "x";
        } else {
            // Well-formed JSON, padded: only its size gives it away.
            std::ofstream out(path, std::ios::binary);
            out << "{\"HIGHSCORE\":50}" << std::string(SettingsStore::kMaxFileBytes, ' ');
        }
        {
            LogCapture log;
            SettingsStore s(path);
            EXPECT_TRUE(log.contains("is not a settings file")) << row.name;
            EXPECT_TRUE(log.contains(row.reason)) << row.name;
            EXPECT_TRUE(log.contains("moved aside to " + path + ".damaged")) << row.name;
            EXPECT_FALSE(s.hasKey("HIGHSCORE"));
            s.setInt("Tutorial", 2);
        }
        EXPECT_TRUE(fs::exists(path + ".damaged")) << row.name;
        LogCapture again;
        EXPECT_EQ(SettingsStore(path).getInt("Tutorial"), 2) << row.name;
        EXPECT_TRUE(again.lines().empty()) << row.name;
    }
}
