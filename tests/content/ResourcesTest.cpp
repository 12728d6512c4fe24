/*
 * Checks that resource paths lead to the drawn kits, shirt numbers and synthesised sounds, and
 * that bad paths lead to nothing. The fixture registers the content, then the tests load by path
 * and type and compare the result with what the art and sound makers give directly. Textures carry
 * their size from the start but get pixels on first use, so the order of the checks on them
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Resources.h"
#include "content/art/Kits.h"
#include "content/art/ShirtNumbers.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "tournament/Constants.h"

using namespace vx;

namespace {

class ContentResourcesTest : public ::testing::Test {
protected:
    // Runs before each test, so registering has to bear being repeated within one process.
    void SetUp() override { content::registerResources(); }
};

TEST_F(ContentResourcesTest, KitAndShirtNumberPathsGiveTextures) {
    struct Case {
        std::string path;
        std::string name;
        int size;  // pixels, square
    };
    const Case cases[] = {
        {"Uniform/UniformFootball_Spain", "UniformFootball_Spain", art::kKitSize},    // a kit country name
        {"Uniform/UniformFootball_polska", "UniformFootball_polska", art::kKitSize},  // a team's kit name
        {"Uniform/UniformFootball_Brazil", "UniformFootball_Brazil", art::kKitSize},
        {"Numbers/number2", "number2", art::kShirtNumberSize},
        {"Numbers/number7", "number7", art::kShirtNumberSize},
        {"Numbers/number21", "number21", art::kShirtNumberSize},
    };
    for (const Case& c : cases) {
        const TexturePtr t = Resources::load<Texture>(c.path);
        ASSERT_NE(t, nullptr) << c.path;
        EXPECT_EQ(t->name, c.name);
        EXPECT_EQ(t->image.width, c.size);
        EXPECT_EQ(t->image.height, c.size);
        EXPECT_FALSE(t->repeat);
    }
    // A kit is drawn when first used (a headless run never uses it), then as makeKit draws it.
    const TexturePtr kit = Resources::load<Texture>("Uniform/UniformFootball_Spain");
    // Must come before pixels(), which does the drawing. The loop above loaded the same kit but
    // read only its name, size and repeat flag, so it is still undrawn.
    EXPECT_TRUE(kit->image.rgba.empty());
    EXPECT_EQ(kit->pixels().rgba, art::makeKit("Spain").rgba);
    // The name is checked on loading, although drawing waits: an unknown kit gives null at once,
    // not a texture that later turns out empty.
    EXPECT_EQ(Resources::load<Texture>("Uniform/UniformFootball_Atlantis"), nullptr);
}

TEST_F(ContentResourcesTest, EveryTeamsWallKitAndEveryWallNumberResolves) {
    for (const std::string& kit : Constants::uniforms)
        EXPECT_NE(Resources::load<Texture>("Uniform/UniformFootball_" + kit), nullptr) << kit;
    for (int n = 2; n <= 21; ++n)
        EXPECT_NE(Resources::load<Texture>("Numbers/number" + std::to_string(n)), nullptr) << n;
}

TEST_F(ContentResourcesTest, DuelSoundsMadeAheadAreWholeAndTheSame) {
    // Loaded at once, before the workers are likely to be done: each load waits for its clip.
    content::prefetchDuelAssets(true);
    content::prefetchDuelAssets(false);  // asking again starts nothing more
    for (const char* name : {"crowd", "startWistle", "ball_hit_goal_extra_signal"}) {
        const AudioClipPtr ahead = Resources::load<AudioClip>(std::string("Sound/") + name);
        ASSERT_NE(ahead, nullptr) << name;
        // Equal samples require the sound maker to give the same result on a worker as on this
        // thread, with no random state shared between clips.
        EXPECT_EQ(ahead->samples(), sound::makeSound(name)->samples()) << name;
    }
}

TEST_F(ContentResourcesTest, PathsWithNothingBehindThemGiveNone) {
    // "07", "+7" and "7a" are forms a lenient number parser would read as 7. Just the plain
    // spelling counts, so one picture cannot be reached under several paths.
    const char* textures[] = {"Uniform/UniformFootball_Atlantis",
                              "Uniform/UniformFootball_",
                              "Numbers/number",
                              "Numbers/number07",
                              "Numbers/number+7",
                              "Numbers/number7a",
                              "Numbers/number100",
                              "Sound/shoot"};
    // Has to exist before the loads, since it collects the message that the last check looks for.
    LogCapture log;
    for (const char* path : textures) EXPECT_EQ(Resources::load<Texture>(path), nullptr) << path;
    // A resource of another type counts as none.
    EXPECT_EQ(Resources::load<AudioClip>("Uniform/UniformFootball_Spain"), nullptr);
    EXPECT_EQ(Resources::load<AudioClip>("Sound/"), nullptr);
    EXPECT_EQ(Resources::load<AudioClip>("Sound/Shoot"), nullptr);
    EXPECT_TRUE(log.contains("No resource at \"Numbers/number07\"; using none"));
}

}  // namespace
