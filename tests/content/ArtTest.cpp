/*
 * Checks the pictures the game draws in code: flags, kits, shirt numbers, ball, grass, net, sky
 * and crowd. The early tests call a make function directly and probe a few pixels, or scan the
 * alpha bytes, instead of comparing with stored images. The last two tests go a level higher: one
 * follows the duel's pictures from prefetching through the art cache to the sprite atlas, the
 * other follows the textures made ahead until a duel takes them. Both depend on the order of their
 * calls, because taking, drawing or reopening changes what the next call returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/DuelArt.h"
#include "content/art/Flags.h"
#include "content/art/Kits.h"
#include "content/art/ShirtNumbers.h"
#include "content/art/StadiumTextures.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/render/PowerOfTwo.h"
#include "platform/ui/SpriteAtlas.h"
#include "tournament/Constants.h"

using namespace vx;
using namespace vx::art;

namespace {

// Channels are int so that the expected values subtract from pixel bytes as signed numbers in
// colourNear.
struct Colour {
    int r, g, b;
};

constexpr Colour kWhite{255, 255, 255};
// With the tolerance of 45 this accepts red 165 to 255, green up to 65 and blue up to 85, so one
// constant can serve flags and kits whose reds differ a little.
constexpr Colour kRed{210, 20, 40};

// The pixel at fractions (fx, fy) of the image is within 45 per channel of the expected colour.
::testing::AssertionResult colourNear(const Image& image, float fx, float fy, Colour want) {
    // Scaling by size minus one keeps fraction 1.0 on the last pixel: at a width of 256, 0.5 gives
    // 127.5, cut to column 127. Fractions must stay within 0 to 1 and the image must have pixels,
    // as nothing is checked before the read. Alpha is not compared.
    const int x = static_cast<int>(fx * (image.width - 1)), y = static_cast<int>(fy * (image.height - 1));
    const std::uint8_t* p = image.pixel(x, y);
    if (std::abs(p[0] - want.r) <= 45 && std::abs(p[1] - want.g) <= 45 && std::abs(p[2] - want.b) <= 45) {
        return ::testing::AssertionSuccess();
    }
    // The casts to int matter: a uint8_t sent to a stream prints as a character, not as a number.
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(p[0]) << "," << int(p[1])
                                         << "," << int(p[2]) << "; wanted " << want.r << "," << want.g << "," << want.b;
}

}  // namespace

TEST(ArtTest, EveryFlagIsAnOpaque3To2Picture) {
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        const Image flag = makeFlag(i);
        ASSERT_EQ(flag.width, kFlagWidth) << i;
        ASSERT_EQ(flag.height, kFlagHeight) << i;
        EXPECT_EQ(flag.width * 2, flag.height * 3);
        // Pixels are four bytes, RGBA, so index 3 and each fourth byte after it are alpha. ASSERT
        // stops at the first transparent pixel instead of reporting thousands.
        for (std::size_t k = 3; k < flag.rgba.size(); k += 4) ASSERT_EQ(flag.rgba[k], 255) << "flag " << i;
    }
    // One index below the range and one just past its end: both must give an empty image rather
    // than a wrong flag or a read outside the team tables.
    EXPECT_TRUE(makeFlag(-1).empty());
    EXPECT_TRUE(makeFlag(Constants::TEAM_COUNT).empty());
}

// Places are given as fractions, so the cases hold whatever size the flags are drawn in. Most
// flags get two or more points, since a single one could not tell Poland's white over red from the
// reverse.
TEST(ArtTest, FlagsShowTheirCountrysColoursInTheRightPlaces) {
    struct Case {
        const char* team;
        float fx, fy;  // fractions of the width (from the hoist) and height (from the top)
        Colour want;
    };
    const Case cases[] = {
        {"Poland", 0.5f, 0.1f, kWhite},
        {"Poland", 0.5f, 0.9f, kRed},
        {"Italy", 0.1f, 0.5f, {0, 146, 70}},
        {"Italy", 0.5f, 0.5f, kWhite},
        {"Italy", 0.9f, 0.5f, kRed},
        {"Ukraine", 0.5f, 0.1f, {0, 87, 183}},
        {"Ukraine", 0.5f, 0.9f, {255, 215, 0}},
        {"Germany", 0.5f, 0.1f, {0, 0, 0}},
        {"Germany", 0.5f, 0.9f, {255, 206, 0}},
        {"Czech Republic", 0.05f, 0.5f, {17, 69, 126}},
        {"England", 0.5f, 0.5f, kRed},
        {"England", 0.1f, 0.1f, kWhite},
        {"Switzerland", 0.5f, 0.5f, kWhite},
        {"Switzerland", 0.1f, 0.1f, kRed},
        {"Sweden", 0.375f, 0.5f, {254, 204, 0}},
        {"Sweden", 0.1f, 0.1f, {0, 106, 167}},
        {"Turkey", 0.2f, 0.5f, kWhite},
        {"Turkey", 0.4f, 0.5f, kRed},  // crescent, then its hollow
        {"Turkey", 0.57f, 0.5f, kWhite},
        {"Turkey", 0.9f, 0.1f, kRed},  // star, field
        {"Albania", 0.5f, 0.5f, {0, 0, 0}},
        {"Albania", 0.05f, 0.1f, kRed},  // eagle on red
        {"Wales", 0.1f, 0.1f, kWhite},
        {"Wales", 0.1f, 0.9f, {0, 171, 57}},
        {"Wales", 0.52f, 0.52f, kRed},
        {"Belgium", 0.5f, 0.5f, {253, 218, 36}},
    };
    for (const Case& c : cases) {
        // The index is looked up by English name, so the cases do not depend on the order of the
        // teams. It starts at -1 so that a misspelt name fails the ASSERT below instead of testing
        // the flag of team 0.
        int idx = -1;
        for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
            if (Constants::Teams_en[i] == c.team) idx = i;
        }
        ASSERT_GE(idx, 0) << c.team;
        EXPECT_TRUE(colourNear(makeFlag(idx), c.fx, c.fy, c.want)) << c.team;
    }
}

TEST(ArtTest, FlagSpriteNamesFollowTheKitNames) {
    EXPECT_EQ(flagSpriteName(12), "flag_polska");
    EXPECT_EQ(flagSpriteName(23), "flag_walia");
}

TEST(ArtTest, EveryTeamAndKitCountryHasAKit) {
    const char* countries[] = {"Brazil",      "Croatia",
                               "Mexico",      "Cameroon",
                               "Spain",       "Netherlands",
                               "Chile",       "Australia",
                               "Colombia",    "Greece",
                               "CoteDivoire", "Japan",
                               "Uruguay",     "CostaRica",
                               "England",     "Italy",
                               "Switzerland", "Ecuador",
                               "France",      "Honduras",
                               "Argentina",   "BosniaAndHerzegovina",
                               "Iran",        "Nigeria",
                               "Germany",     "Portugal",
                               "Ghana",       "USA",
                               "Belgium",     "Algeria",
                               "Russia",      "Korea"};
    std::vector<std::string> names(Constants::uniforms.begin(), Constants::uniforms.end());
    names.insert(names.end(), std::begin(countries), std::end(countries));
    // The equal count works in the other direction from the loop: the loop finds a listed name
    // without a kit, the count finds a kit that no list names. A new kit therefore has to be added
    // to one of the lists too.
    EXPECT_EQ(kitNames().size(), names.size());
    for (const std::string& name : names) {
        const Image kit = makeKit(name);
        EXPECT_EQ(kit.width, kKitSize) << name;
        EXPECT_EQ(kit.height, kKitSize) << name;
        EXPECT_TRUE(hasKit(name)) << name;
    }
}

TEST(ArtTest, UnknownKitNamesGiveNoImage) {
    // Names must match exactly: "POLSKA" fails although "polska" has a kit, and a whole resource
    // path is not a kit name. makeKit and hasKit have to agree on each of them.
    for (const char* name : {"", "Atlantis", "POLSKA", "None", "Uniform/UniformFootball_Spain"}) {
        EXPECT_TRUE(makeKit(name).empty()) << name;
        EXPECT_FALSE(hasKit(name)) << name;
    }
}

TEST(ArtTest, KitAtlasHasShirtShortsAndSocksBands) {
    struct Case {
        const char* kit;
        Colour shirt, shorts, socks;
    };
    const Case cases[] = {
        {"polska", kWhite, kRed, kWhite},
        {"Brazil", {255, 215, 0}, {10, 65, 165}, kWhite},
        {"niemcy", kWhite, {25, 25, 25}, kWhite},
        {"Germany", kWhite, {25, 25, 25}, kWhite},
    };
    for (const Case& c : cases) {
        const Image kit = makeKit(c.kit);
        // One column is probed at three heights, one per band: 0.30 for the shirt, 0.62 for the
        // shorts, 0.95 for the socks. Moving a band in the kit layout means moving these heights.
        // "niemcy" and "Germany" expect equal colours, as the team's kit name and the country name
        // stand for the same side.
        EXPECT_TRUE(colourNear(kit, 0.25f, 0.30f, c.shirt)) << c.kit;
        EXPECT_TRUE(colourNear(kit, 0.25f, 0.62f, c.shorts)) << c.kit;
        EXPECT_TRUE(colourNear(kit, 0.25f, 0.95f, c.socks)) << c.kit;
    }
    // Croatia's chequered shirt: neighbouring squares of the top row alternate red and white.
    const Image croatia = makeKit("Croatia");
    EXPECT_TRUE(colourNear(croatia, 8 / 127.0f, 40 / 127.0f, kRed));
    EXPECT_TRUE(colourNear(croatia, 24 / 127.0f, 40 / 127.0f, kWhite));
}

TEST(ArtTest, ShirtNumbersAreWhiteStrokesOnTransparent) {
    for (int n = 2; n <= 21; ++n) {
        const Image number = makeShirtNumber(n);
        ASSERT_EQ(number.width, kShirtNumberSize) << n;
        ASSERT_EQ(number.height, kShirtNumberSize) << n;
        EXPECT_EQ(number.pixel(0, 0)[3], 0) << n;
        EXPECT_EQ(number.pixel(63, 63)[3], 0) << n;
        int white = 0;
        for (int y = 0; y < number.height; ++y) {
            for (int x = 0; x < number.width; ++x) {
                const std::uint8_t* p = number.pixel(x, y);
                // The comparison adds 1 or 0. Only pure white at full opacity counts, so softened
                // edge pixels do not help a number reach the threshold of 150.
                white += p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255;
            }
        }
        EXPECT_GT(white, 150) << n;
    }
    // The middle stroke: drawn for 8, not for 0.
    EXPECT_EQ(makeShirtNumber(8).pixel(32, 32)[3], 255);
    EXPECT_EQ(makeShirtNumber(0).pixel(32, 32)[3], 0);
    // Numbers that are negative or need three digits have no picture and come back empty.
    EXPECT_TRUE(makeShirtNumber(-1).empty());
    EXPECT_TRUE(makeShirtNumber(100).empty());
}

TEST(ArtTest, BallHasABlackPentagonAroundEachIcosahedronVertex) {
    const Image ball = makeBallTexture();
    ASSERT_EQ(ball.width, 256);
    ASSERT_EQ(ball.height, 128);
    // The vertex (0, 1, phi): latitude asin(1 / sqrt(1 + phi^2)), longitude +90 degrees.
    const double phi = (1 + std::sqrt(5.0)) / 2;
    // With phi about 1.618 the sine is 1 / 1.902 = 0.526, so the latitude is about 31.7 degrees.
    // Longitude -180 maps to column 0 and latitude +90 to row 0, which puts the vertex at column
    // 270 / 360 * 256 = 192 and row 58.3 / 180 * 128 = 41.
    const double lat = std::asin(1 / std::sqrt(1 + phi * phi)) * 180 / 3.14159265358979;
    const int x = static_cast<int>((90.0 + 180.0) / 360.0 * 256);
    const int y = static_cast<int>((90.0 - lat) / 180.0 * 128);
    EXPECT_LT(ball.pixel(x, y)[0], 60);
    // The equator at longitude 0 lies between panels: mostly white there.
    EXPECT_GT(ball.pixel(128, 64)[0], 140);
}

TEST(ArtTest, GrassTilesWithoutASeam) {
    const Image grass = makeGrassTexture();
    ASSERT_EQ(grass.width, 256);
    ASSERT_EQ(grass.height, 256);
    // Summed green difference between two neighbouring rows (or columns).
    auto rows = [&](int a, int b) {
        long d = 0;
        for (int x = 0; x < 256; ++x) d += std::abs(grass.pixel(x, a)[1] - grass.pixel(x, b)[1]);
        return d;
    };
    auto cols = [&](int a, int b) {
        long d = 0;
        for (int y = 0; y < 256; ++y) d += std::abs(grass.pixel(a, y)[1] - grass.pixel(b, y)[1]);
        return d;
    };
    // Across the wrap the texture changes no more than between two inner neighbours; the
    // column wrap is a stripe edge like the one between columns 31 and 32.
    EXPECT_LT(rows(255, 0), 2 * rows(127, 128) + 256 * 4);
    // Twice the inner difference leaves room for noise in the grass while still catching a visible
    // jump. The row check above adds 256 * 4, four levels per pixel, because two inner rows may
    // differ by very little and doubling that would be too strict.
    EXPECT_LT(cols(255, 0), 2 * cols(31, 32));
    // Columns 15 and 16 lie inside one stripe, 31 and 32 on either side of an edge. The edge must
    // add more than ten green levels per pixel on average, so plain noise without stripes fails
    // here.
    EXPECT_GT(cols(31, 32), cols(15, 16) + 256 * 10);  // the stripes are there
}

TEST(ArtTest, NetIsCordsOnTransparent) {
    const Image net = makeNetTexture();
    ASSERT_EQ(net.width, 64);
    // Only alpha is probed: the holes must be fully clear so that the scene shows through, and the
    // cords nearly solid.
    EXPECT_EQ(net.pixel(0, 0)[3], 0);    // the middle of a mesh
    EXPECT_GT(net.pixel(8, 3)[3], 200);  // on a cord
    EXPECT_GT(net.pixel(3, 40)[3], 200);
}

TEST(ArtTest, SkyBrightensTowardTheHorizonAndCrowdFillsItsTile) {
    const Image sky = makeSkyTexture();
    ASSERT_FALSE(sky.empty());
    // Row 0 is the top. Red may stay level from row to row but never fall, and since only column 0
    // is read, a change across the width would go unnoticed.
    for (int y = 1; y < sky.height; ++y) EXPECT_GE(sky.pixel(0, y)[0], sky.pixel(0, y - 1)[0]);
    EXPECT_GT(sky.pixel(0, 0)[2], sky.pixel(0, 0)[0] + 80);  // blue at the top
    const Image crowd = makeCrowdTexture();
    ASSERT_EQ(crowd.width, 256);
    ASSERT_EQ(crowd.height, 256);
    for (std::size_t k = 3; k < crowd.rgba.size(); k += 4) ASSERT_EQ(crowd.rgba[k], 255);
}

TEST(ArtTest, TheDuelsPicturesAreDrawnAheadIntoTheArtCache) {
    // The process id keeps test processes running side by side out of each other's directory. The
    // removal below clears what an earlier run with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vx-duel-art-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ArtCache::open(dir.string(), "build A");
    const std::vector<std::string> names = {"Ball",
                                            "Grass",
                                            "Crowd",
                                            "Sky",
                                            "Boards",
                                            "Net",
                                            "Goal Icon",
                                            "Goal Icon Normal",
                                            "Goal Icon Critical",
                                            "duel_ball",
                                            "duel_tutorial",
                                            "duel_swipe_cue"};
    // A player past the tutorial: everything but its picture is drawn ahead.
    prefetchDuelArt(false);
    // Kept in the order of names, because the second pass compares the two lists by index.
    std::vector<Image> drawn;
    for (const std::string& name : names)
        if (name != "duel_tutorial") drawn.push_back(duelTexture(name)());
    // This has to stand before the next line, which draws the tutorial picture itself. Here the
    // absent file shows that prefetching with false left it out.
    EXPECT_FALSE(std::filesystem::exists(ArtCache::pathFor("duel_tutorial")));
    // "duel_tutorial" is entry 10 of names. Inserting it there moves "duel_swipe_cue" from 10 to
    // 11, so both lists line up again.
    drawn.insert(drawn.begin() + 10, duelTexture("duel_tutorial")());  // drawn when first shown
    // The ball is already 256 by 128, both powers of two, so it can be compared with the plain
    // drawing without any padding.
    EXPECT_EQ(drawn[0].rgba, makeBallTexture().rgba);
    // The next run reads them back.
    ArtCache::close();
    ArtCache::open(dir.string(), "build A");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Looked up before duelTexture is called, so a file found here comes from the first pass
        // and not from this call.
        EXPECT_TRUE(std::filesystem::exists(ArtCache::pathFor(names[i]))) << names[i];
        const Image image = duelTexture(names[i])();
        ASSERT_FALSE(image.empty()) << names[i];
        EXPECT_EQ(image.rgba, drawn[i].rgba) << names[i];
        // Power-of-two sides: the software GL driver builds a shader per mix of sides it samples.
        EXPECT_EQ(image.width & (image.width - 1), 0) << names[i];
        // n & (n - 1) is zero just for powers of two: 1024 & 1023 is 0, while 800 & 799 is 768.
        // Zero would pass as well, but the check for an empty image has ruled it out.
        EXPECT_EQ(image.height & (image.height - 1), 0) << names[i];
    }
    // The trailing space makes the name unknown. Such a name throws, unlike an unknown kit, which
    // gives an empty image.
    EXPECT_THROW(duelTexture("Grass "), std::invalid_argument);
    ArtCache::close();
    std::filesystem::remove_all(dir);

    // The sprites show their drawn size from the corner of the padded picture.
    Runtime runtime;
    SpriteAtlas& atlas = runtime.system<SpriteAtlas>();
    addDuelSprites(atlas);
    const SpriteInfo* tutorial = atlas.find("duel_tutorial");
    ASSERT_NE(tutorial, nullptr);
    // Padding must not change the layout: the sprite stays 800 by 600 while its texture grows to
    // 1024 by 1024, the next power of two above both sides. uvMax, about 0.78 by 0.59, cuts the
    // added part off.
    EXPECT_EQ(tutorial->size, Vec2(800.0f, 600.0f));
    EXPECT_EQ(tutorial->uvMax, Vec2(800.0f / 1024.0f, 600.0f / 1024.0f));
    const Image& pixels = tutorial->texture->pixels();
    EXPECT_EQ(pixels.width, 1024);
    EXPECT_EQ(pixels.height, 1024);
    EXPECT_EQ(pixels.rgba, padToPowerOfTwo(makeTutorialArt(800, 600)).rgba);
}

TEST(ArtTest, TheNextDuelTakesItsTexturesMadeAheadOnceAndThenNewOnes) {
    const std::vector<TexturePtr> ahead = makeDuelTexturesAhead();
    ASSERT_FALSE(ahead.empty());
    // The vectors are equal only if they hold the same pointers, so this shows that the second
    // call made nothing new. It must come before the loop below, which takes textures away.
    EXPECT_EQ(makeDuelTexturesAhead(), ahead);  // the same ones until a duel takes them
    const struct {
        const char* name;
        bool repeat;
    } builds[] = {{"Grass", true}, {"Ball", false}, {"Net", true}, {"Goal Icon", false}};
    // Name and repeat setting must both match how the texture was made ahead; with the other
    // setting the search in ahead would fail, as the "Crowd" case at the end shows.
    for (const auto& b : builds) {
        const TexturePtr taken = duelTextureOf(b.name, b.repeat);
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), taken), ahead.end()) << b.name;
        EXPECT_EQ(taken->name, b.name);
        EXPECT_EQ(taken->repeat, b.repeat);
        EXPECT_TRUE(taken->make) << "pixels made when first drawn";
        const TexturePtr again = duelTextureOf(b.name, b.repeat);  // a second build makes its own
        EXPECT_EQ(std::find(ahead.begin(), ahead.end(), again), ahead.end()) << b.name;
        EXPECT_EQ(again->repeat, b.repeat);
    }
    // One asked for with other settings than made ahead is not handed over.
    const TexturePtr clamped = duelTextureOf("Crowd", false);
    EXPECT_EQ(std::find(ahead.begin(), ahead.end(), clamped), ahead.end());
    EXPECT_FALSE(clamped->repeat);
}
