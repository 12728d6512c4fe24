/*
 * Lays out a small tree of cache folders under a temporary root and checks which of them
 * removeOldCacheVersions deletes when it is given the running version's own folder. It looks at
 * that folder's neighbours and returns how many it removed. The fixture supplies the current
 * version and a folder outside the game's cache; the tests add old versions, links or permissions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/OldCacheVersions.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first, because opening a file for writing does not create them.
void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class OldCacheVersionsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and game and own build on the ones
    // above them, so this order must stay.
    fs::path root = fs::temp_directory_path() / ("vx-old-cache-" + std::to_string(::getpid()));
    fs::path game = root / "cache" / "valdorix";
    fs::path own = game / "0.2";
    fs::path outside = root / "elsewhere";
    void SetUp() override {
        fs::remove_all(root);
        touch(own / "art" / "menu_sky.art");
        touch(outside / "keep.txt");
    }
    // One test takes write permission away from the game folder. It has to come back first, or
    // remove_all could not delete the entries inside.
    void TearDown() override {
        ::chmod(game.c_str(), 0755);
        fs::remove_all(root);
    }
};

}  // namespace

TEST_F(OldCacheVersionsTest, OnlyOtherVersionsFoldersGoAndNoLinkIsFollowed) {
    touch(game / "0.1" / "art" / "menu_sky.art");
    touch(game / "0.1.5-beta" / "art" / "flag_3.art");
    // Links inside an old folder go with it, as links; what they point at stays.
    fs::create_directory_symlink(outside, game / "0.1" / "art" / "linked");
    fs::create_symlink(outside / "keep.txt", game / "0.1" / "keep-link.txt");
    // A link named like a version, a file named like one, and a folder not named like one stay.
    fs::create_directory_symlink(outside, game / "0.0");
    touch(game / "1.0");
    touch(game / "notes" / "readme.txt");

    vx::LogCapture log;
    // The two are 0.1 and 0.1.5-beta. The current 0.2, the link 0.0, the file 1.0 and the folder
    // notes are not counted.
    EXPECT_EQ(removeOldCacheVersions(own.string()), 2);
    EXPECT_FALSE(fs::exists(fs::symlink_status(game / "0.1")));
    EXPECT_FALSE(fs::exists(game / "0.1.5-beta"));
    EXPECT_TRUE(fs::exists(own / "art" / "menu_sky.art"));
    EXPECT_TRUE(fs::is_symlink(game / "0.0"));
    EXPECT_TRUE(fs::is_regular_file(game / "1.0"));
    EXPECT_TRUE(fs::exists(game / "notes" / "readme.txt"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(removeOldCacheVersions(own.string()), 0);  // nothing left to do
}

TEST_F(OldCacheVersionsTest, AGameFolderThatIsALinkIsLeftAlone) {
    // valdorix -> elsewhere: the versions "inside" it lie outside the game's cache.
    fs::remove_all(game);
    touch(outside / "0.1" / "art" / "menu_sky.art");
    fs::create_directory_symlink(outside, game);
    EXPECT_EQ(removeOldCacheVersions((game / "0.2").string()), 0);
    EXPECT_TRUE(fs::exists(outside / "0.1" / "art" / "menu_sky.art"));
    // An empty path and a path whose parent does not exist both end quietly with zero.
    EXPECT_EQ(removeOldCacheVersions(""), 0);
    EXPECT_EQ(removeOldCacheVersions((root / "missing" / "valdorix" / "0.2").string()), 0);
}

TEST_F(OldCacheVersionsTest, AFolderThatCannotBeEmptiedIsSaidOnceAndKept) {
    touch(game / "0.1" / "art" / "a.art");
    touch(game / "0.0" / "art" / "b.art");
    ::chmod(game.c_str(), 0555);
    // Mode 0555 lets the folder be listed but lets no entry be removed from it. The answer picks
    // which of the two outcomes below is expected.
    const bool enforced = ::access(game.c_str(), W_OK) != 0;  // not for a superuser
    vx::LogCapture log;
    const int removed = removeOldCacheVersions(own.string());
    if (enforced) {
        EXPECT_EQ(removed, 0);
        EXPECT_TRUE(fs::exists(game / "0.1"));
        // Two old folders stay behind, yet the message may appear only once.
        EXPECT_EQ(log.count("Old art cache not removed"), 1u);
    } else {
        EXPECT_EQ(removed, 2);
    }
    EXPECT_TRUE(fs::exists(own / "art" / "menu_sky.art"));
}
