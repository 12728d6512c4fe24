/*
 * Checks how a path finds its provider by prefix and type, and how results and misses are cached
 * and logged. The tests register lambdas through serve, which tag what they make, so a loaded
 * object tells which provider answered and what rest of the path it was given. Providers and
 * cached objects are static state shared by the whole process, so the fixture resets them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace vx;

namespace {

struct Picture {
    std::string made;  // the rest of the path its provider was given
};
// Same shape as Picture but another type, so one prefix can have a provider for each.
struct Tune {
    std::string made;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::reset(); }
    void TearDown() override { Resources::reset(); }

    // A provider that makes anything under its prefix except names starting with "no", counting calls.
    template <class T>
    void serve(const std::string& prefix, const std::string& tag, int* calls = nullptr) {
        Resources::addProvider<T>(prefix, [tag, calls](std::string_view rest) -> std::shared_ptr<T> {
            // The counter is held by raw pointer, so it must live as long as loads can reach this
            // provider.
            if (calls) ++*calls;
            if (rest.starts_with("no")) return nullptr;
            return std::make_shared<T>(T{tag + ":" + std::string(rest)});
        });
    }
};

TEST_F(ResourcesTest, TheLongestPrefixOfTheRightTypeServesThePath) {
    serve<Picture>("Uniform/", "uniform");
    serve<Picture>("Uniform/UniformFootball_", "kit");
    serve<Tune>("Uniform/", "tune");
    struct Case {
        const char* path;
        const char* picture;  // what load<Picture> gives, "" for none
    };
    // A path equal to a prefix still matches, with an empty rest, and gives "kit:". "Uniform"
    // lacks the slash of the shorter prefix and matches nothing.
    const Case cases[] = {
        {"Uniform/UniformFootball_Spain", "kit:Spain"},
        {"Uniform/Other", "uniform:Other"},
        {"Uniform/UniformFootball_", "kit:"},
        {"Uniform", ""},
        {"uniform/UniformFootball_Spain", ""},  // paths are case-sensitive
        {"Sound/shoot", ""},
    };
    LogCapture log;
    for (const Case& c : cases) {
        const auto p = Resources::load<Picture>(c.path);
        EXPECT_EQ(p ? p->made : "", c.picture) << c.path;
    }
    // The longer prefix is registered for Picture only, so a Tune falls to "Uniform/" and gets the
    // longer rest.
    EXPECT_EQ(Resources::load<Tune>("Uniform/UniformFootball_Spain")->made, "tune:UniformFootball_Spain");
}

TEST_F(ResourcesTest, ALoadedResourceIsMadeOnceAndShared) {
    int calls = 0;
    serve<Picture>("Numbers/number", "n", &calls);
    const auto a = Resources::load<Picture>("Numbers/number7");
    const auto b = Resources::load<Picture>("Numbers/number7");
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls, 1);
    Resources::clearCache();
    // Holding a keeps the first object alive, so the new one cannot land on the same address and
    // look equal by chance.
    EXPECT_NE(Resources::load<Picture>("Numbers/number7"), a);
    EXPECT_EQ(calls, 2);
}

TEST_F(ResourcesTest, AMissingPathGivesNoneAndIsLoggedOnce) {
    int calls = 0;
    serve<Picture>("Numbers/number", "n", &calls);
    LogCapture log;
    // The two kinds of miss differ: here the provider gets the rest "none" and returns null, while
    // "Sound/none" has no provider at all.
    EXPECT_EQ(Resources::load<Picture>("Numbers/numbernone"), nullptr);
    EXPECT_EQ(Resources::load<Picture>("Numbers/numbernone"), nullptr);
    EXPECT_EQ(Resources::load<Picture>("Sound/none"), nullptr);
    EXPECT_EQ(Resources::load<Tune>("Sound/none"), nullptr);  // another type at the same path: still one line
    EXPECT_EQ(calls, 1);                                      // the miss is remembered too
    EXPECT_EQ(log.count("No resource at \"Numbers/numbernone\"; using none"), 1u);
    EXPECT_EQ(log.count("No resource at \"Sound/none\"; using none"), 1u);
    // Four failed loads leave two lines, one for each path.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ResourcesTest, AProviderAddedLaterServesAPathThatHadNothing) {
    LogCapture log;
    EXPECT_EQ(Resources::load<Tune>("Sound/crowd"), nullptr);
    // Adding a provider has to forget the remembered miss, or the next load would still give null.
    serve<Tune>("Sound/", "first");
    EXPECT_EQ(Resources::load<Tune>("Sound/crowd")->made, "first:crowd");
    // The same prefix again replaces the provider; what was made stays cached.
    serve<Tune>("Sound/", "second");
    EXPECT_EQ(Resources::load<Tune>("Sound/crowd")->made, "first:crowd");
    // This path was not loaded before, so it reaches the new provider, unlike the cached one
    // above.
    EXPECT_EQ(Resources::load<Tune>("Sound/button")->made, "second:button");
}

}  // namespace
