#include "platform/render/ArtCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Threads.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// A picture whose pixels depend on the seed, counting how often it is drawn.
struct Maker {
    std::atomic<int> calls{0};
    int seed;
    explicit Maker(int s) : seed(s) {}
    Image operator()() {
        ++calls;
        Image image(7, 5);
        for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 31 + seed);
        return image;
    }
    std::function<Image()> fn() {
        return [this] { return (*this)(); };
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class ArtCacheTest : public ::testing::Test {
protected:
    // Each test process a folder of its own, so parallel runs never share a cache.
    fs::path dir = fs::temp_directory_path() / ("vx-art-cache-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        ArtCache::open(dir.string(), "build A");
    }
    void TearDown() override {
        ArtCache::close();
        fs::remove_all(dir);
    }
    // A new run of the same build: nothing prefetched, only the disk.
    void reopen(const std::string& build = "build A") {
        ArtCache::close();
        ArtCache::open(dir.string(), build);
    }
};

}  // namespace

TEST_F(ArtCacheTest, APictureIsDrawnOnceAndReadBackInTheNextRun) {
    Maker maker(3);
    const Image first = ArtCache::take("menu_sky", maker.fn());
    EXPECT_EQ(maker.calls, 1);
    ASSERT_TRUE(fs::exists(ArtCache::pathFor("menu_sky")));
    reopen();
    const Image again = ArtCache::take("menu_sky", maker.fn());
    EXPECT_EQ(maker.calls, 1);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_EQ(again.rgba, first.rgba);
}

// Whatever is wrong with the file, the picture is drawn again, right, and the file is mended.
TEST_F(ArtCacheTest, AMissingDamagedTruncatedOrForeignFileIsDrawnAgain) {
    const struct {
        const char* name;
        std::function<void(const std::string& path, const std::string& good)> spoil;
        const char* build;  // of the run that reads it
    } cases[] = {
        {"missing", [](const std::string& p, const std::string&) { fs::remove(p); }, "build A"},
        {"empty", [](const std::string& p, const std::string&) { writeAll(p, ""); }, "build A"},
        {"truncated", [](const std::string& p, const std::string& g) { writeAll(p, g.substr(0, g.size() - 1)); },
         "build A"},
        {"header only", [](const std::string& p, const std::string& g) { writeAll(p, g.substr(0, 48)); }, "build A"},
        {"longer", [](const std::string& p, const std::string& g) { writeAll(p, g + "x"); }, "build A"},
        {"pixel flipped",
         [](const std::string& p, std::string g) {
             g[g.size() - 3] ^= 0x10;
             writeAll(p, g);
         },
         "build A"},
        {"size changed",
         [](const std::string& p, std::string g) {
             g[12] ^= 0x01;  // the width
             writeAll(p, g);
         },
         "build A"},
        {"not ours", [](const std::string& p, const std::string&) { writeAll(p, std::string(200, 'z')); }, "build A"},
        {"another key's", [](const std::string& p, const std::string&) {
             fs::copy_file(ArtCache::pathFor("other"), p, fs::copy_options::overwrite_existing);
         },
         "build A"},
        {"another build's", [](const std::string&, const std::string&) {}, "build B"},
    };
    for (const auto& c : cases) {
        reopen();
        Maker other(9);
        ArtCache::take("other", other.fn());
        Maker maker(5);
        const Image good = ArtCache::take("flag_3", maker.fn());
        const std::string path = ArtCache::pathFor("flag_3");
        c.spoil(path, readAll(path));
        reopen(c.build);
        const Image read = ArtCache::take("flag_3", maker.fn());
        EXPECT_EQ(maker.calls, 2) << c.name;
        EXPECT_EQ(read.rgba, good.rgba) << c.name;
        // mended: the next run reads it
        reopen(c.build);
        EXPECT_EQ(ArtCache::take("flag_3", maker.fn()).rgba, good.rgba) << c.name;
        EXPECT_EQ(maker.calls, 2) << c.name;
        fs::remove_all(dir);
    }
}

TEST_F(ArtCacheTest, WithoutAWritableFolderPicturesAreSimplyDrawn) {
    LogCapture log;
    // A folder that cannot be made: its parent is a file.
    ArtCache::close();
    fs::create_directories(dir);
    writeAll((dir / "file").string(), "x");
    ArtCache::open((dir / "file" / "art").string(), "build A");
    EXPECT_FALSE(ArtCache::isOpen());
    EXPECT_TRUE(log.contains("No art cache"));
    Maker maker(1);
    EXPECT_EQ(ArtCache::take("menu_pitch", maker.fn()).width, 7);
    EXPECT_EQ(maker.calls, 1);

    // A folder that goes away under the game: drawn, said once, no failure.
    ArtCache::open((dir / "gone").string(), "build A");
    fs::remove_all(dir / "gone");
    EXPECT_EQ(ArtCache::take("menu_pitch", maker.fn()).width, 7);
    EXPECT_EQ(ArtCache::take("menu_stands", maker.fn()).width, 7);
    EXPECT_EQ(maker.calls, 3);
    EXPECT_EQ(log.count("cannot be written"), 1u);
}

TEST_F(ArtCacheTest, PrefetchedPicturesAreMadeAheadAndTakenOnce) {
    Maker ahead(2), late(7);
    ArtCache::prefetch("menu_English", ahead.fn());
    ArtCache::prefetch("menu_English", ahead.fn());  // already on its way
    EXPECT_EQ(ArtCache::take("menu_English", late.fn()).rgba, ahead().rgba);
    EXPECT_EQ(late.calls, 0);
    EXPECT_EQ(ahead.calls, 2);  // once on a worker, once here for the comparison

    // Closed with work still queued: nothing hangs, and the picture is made when asked for.
    for (int i = 0; i < 40; ++i) ArtCache::prefetch("queued_" + std::to_string(i), ahead.fn());
    reopen();
    EXPECT_EQ(ArtCache::take("queued_39", late.fn()).width, 7);
}

TEST_F(ArtCacheTest, APrefetchedPictureIsPendingUntilTakenAndReadyOnceMade) {
    Maker ahead(3);
    EXPECT_FALSE(ArtCache::pending("start_English"));
    EXPECT_FALSE(ArtCache::ready("start_English"));  // never asked for: take() would make it
    ArtCache::prefetch("start_English", ahead.fn());
    // Without threads nothing is made ahead: take() makes it.
    EXPECT_EQ(ArtCache::pending("start_English"), kHaveThreads);
    while (kHaveThreads && !ArtCache::ready("start_English")) std::this_thread::yield();  // made on a worker
    EXPECT_EQ(ArtCache::take("start_English", ahead.fn()).width, 7);
    EXPECT_FALSE(ArtCache::pending("start_English"));
    EXPECT_FALSE(ArtCache::ready("start_English"));
}

TEST_F(ArtCacheTest, KeysStayInsideTheFolder) {
    for (const std::string key : {"../../etc/passwd", "/tmp/x", "a/b", "on_bg@sprite", "on_bg_sprite", ""}) {
        const fs::path path = ArtCache::pathFor(key);
        EXPECT_EQ(path.parent_path(), dir) << key;
        EXPECT_EQ(path.filename().string().find('/'), std::string::npos) << key;
    }
    EXPECT_NE(ArtCache::pathFor("on_bg@sprite"), ArtCache::pathFor("on_bg_sprite"));
}
