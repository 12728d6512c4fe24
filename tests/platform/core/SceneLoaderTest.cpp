/*
 * Exercises SceneLoader without a Runtime: the table of scenes with their build functions, and the
 * queue of requests that advance() works through once a frame. advance() returns the name of the
 * scene due, or an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

using namespace vx;

namespace {

TEST(SceneLoaderTest, BuildsRegisteredScenesAndNamesTheKnownOnesForAnUnknownName) {
    std::vector<std::string> built;
    // Registration is static and outlasts any loader, so the names carry a prefix of their own.
    SceneLoader::registerScene("LoaderTest.A", [&] { built.push_back("A"); });
    SceneLoader::registerScene("LoaderTest.B", [&] { built.push_back("B"); });
    SceneLoader::registerScene("LoaderTest.B", [&] { built.push_back("B2"); });  // the last one counts
    SceneLoader loader;
    LogCapture log;
    loader.build("LoaderTest.B");
    EXPECT_EQ(built, (std::vector<std::string>{"B2"}));
    EXPECT_EQ(loader.activeSceneName(), "LoaderTest.B");
    EXPECT_TRUE(log.contains("Scene loaded: LoaderTest.B"));

    EXPECT_TRUE(SceneLoader::isKnown("LoaderTest.A"));
    EXPECT_FALSE(SceneLoader::isKnown("LoaderTest.Nowhere"));
    // The failed isKnown call wrote this message, which also lists the registered names.
    EXPECT_TRUE(log.contains("'LoaderTest.Nowhere'"));
    EXPECT_TRUE(log.contains("LoaderTest.A, LoaderTest.B"));
}

TEST(SceneLoaderTest, LoadsOverFramesOnePerFrameWithRisingProgress) {
    SceneLoader loader;
    // These names are never registered: advance() only says what is due.
    auto slow = loader.requestOverFrames("Slow", 3);
    auto quick = loader.requestOverFrames("Quick", 1);
    std::vector<std::string> loaded;
    std::vector<float> progress;
    // Quick is due in the first frame and Slow in the third, so the second and fourth return
    // nothing.
    for (int i = 0; i < 4; ++i) {
        loaded.push_back(loader.advance());
        progress.push_back(slow->progress);
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"Quick", "", "Slow", ""})) << "one scene a frame";
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_GT(progress[1], progress[0]);
    EXPECT_LE(progress[1], 0.9f) << "not done before it loads";
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(slow->isDone);
    EXPECT_TRUE(quick->isDone);

    loader.requestAtEndOfFrame("First");
    loader.requestAtEndOfFrame("Second");
    EXPECT_EQ(loader.advance(), "Second") << "the last request of a frame wins";
    EXPECT_EQ(loader.advance(), "");
}

}  // namespace
