/*
 * Checks how named sprites become quads in the UI draw list and how the atlas supplies their
 * pictures. The drawing tests add a sprite between beginBuild and endBuild, run a frame, and then
 * read the list which that frame filled. Each case builds its own UiTestScene, so the quads it
 * counts come from its one sprite. The default 1280 x 720 screen gives one pixel per canvas unit,
 * which lets sizes be compared directly.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

using test::UiTestScene;

TEST(SpriteTest, RegisteredImageIsDrawnWithItsTextureAndTint) {
    UiTestScene s;
    SpriteAtlas& atlas = s.rt.system<SpriteAtlas>();
    // The picture's own size is what setNativeSize must give the sprite, so a 30 x 20 image has to
    // come out as a 30 x 20 quad.
    Image flag(30, 20);
    atlas.add("flag_test", flag);
    s.rt.beginBuild();
    Sprite& sp = UiFactory::sprite(s.root(), "Flag", "flag_test");
    sp.setNativeSize();
    sp.setColor({1, 1, 1, 0.5f});
    s.rt.endBuild();
    s.frame();
    const auto& quads = s.ui().drawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, atlas.find("flag_test")->texture.get());
    EXPECT_EQ(quads[0].max - quads[0].min, Vec2(30, 20));
    EXPECT_EQ(quads[0].uvMin, Vec2(0, 0));
    EXPECT_EQ(quads[0].uvMax, Vec2(1, 1));
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
}

TEST(SpriteTest, SpriteLeftToMakeIsLaidOutAtItsSizeAndMadeOnceWhenTheDeviceAsks) {
    UiTestScene s;
    SpriteAtlas& atlas = s.rt.system<SpriteAtlas>();
    int made = 0;
    // Size and maker are given apart: layout needs only the 30 x 20, and the maker counts its
    // calls through made.
    atlas.add("lazy_test", 30, 20, [&made] {
        ++made;
        return Image(30, 20);
    });
    s.rt.beginBuild();
    Sprite& sp = UiFactory::sprite(s.root(), "Lazy", "lazy_test");
    sp.setNativeSize();
    s.rt.endBuild();
    s.frame();
    const auto& quads = s.ui().drawList().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].max - quads[0].min, Vec2(30, 20));
    EXPECT_EQ(quads[0].uvMax, Vec2(1, 1));
    EXPECT_EQ(made, 0) << "laid out and listed, never drawn: nothing to make";
    const Texture& texture = *atlas.find("lazy_test")->texture;
    // Reading the pixels runs the maker, giving 30 * 20 * 4 = 2400 bytes; the second read below
    // must reuse them, so made stays at 1.
    EXPECT_EQ(texture.pixels().rgba.size(), 30u * 20u * 4u);
    texture.pixels();
    EXPECT_EQ(made, 1);
}

TEST(SpriteTest, ShapesOfTheGenericSprites) {
    struct Case {
        const char* name;
        float size;
        std::size_t quads;
    };
    // At 200 the panel and the button keep all nine pieces of their slicing, while the pill at 20
    // has room for its four corners only. The others are drawn as one quad.
    const Case cases[] = {{"ui_panel", 200, 9}, {"ui_button", 200, 9}, {"ui_pill", 20, 4},
                          {"ui_circle", 50, 1}, {"ui_white", 5, 1},    {"ui_arrow_left", 40, 1}};
    for (const Case& c : cases) {
        UiTestScene s;
        s.rt.beginBuild();
        Sprite& sp = UiFactory::sprite(s.root(), "S", c.name);
        sp.place(Anchor::BottomLeft, {10, 10}, {c.size, c.size});
        s.rt.endBuild();
        s.frame();
        const auto& quads = s.ui().drawList().quads;
        ASSERT_EQ(quads.size(), c.quads) << c.name;
        // The assertion above rules out an empty list, so the first quad can start the bounds that
        // the rest then widen.
        Rect bounds{quads[0].min, quads[0].max};
        for (const UiQuad& q : quads) {
            bounds.min = glm::min(bounds.min, q.min);
            bounds.max = glm::max(bounds.max, q.max);
        }
        // Sliced pieces cover the rectangle exactly; smaller than the borders, the middle ones vanish.
        EXPECT_NEAR(bounds.min.x, 10, 1e-3f) << c.name;
        EXPECT_NEAR(bounds.max.x, 10 + c.size, 1e-3f) << c.name;
        EXPECT_NEAR(bounds.max.y, 10 + c.size, 1e-3f) << c.name;
    }
}

TEST(SpriteTest, FillAmountCutsThePictureFromTheLeft) {
    UiTestScene s;
    s.rt.beginBuild();
    Sprite& sp = UiFactory::sprite(s.root(), "S", "ui_circle");
    sp.place(Anchor::BottomLeft, {0, 0}, {100, 50});
    sp.setFillAmount(0.3f);
    s.rt.endBuild();
    s.frame();
    const auto& q = s.ui().drawList().quads.at(0);
    // Both the rectangle and the texture range are cut, so the picture is cropped and not
    // squeezed: 0.3 of 100 is 30 pixels, showing u from 0 to 0.3.
    EXPECT_NEAR(q.max.x, 30.0f, 1e-3f);
    EXPECT_NEAR(q.uvMax.x, 0.3f, 1e-3f);
}

TEST(SpriteTest, UnknownSpriteIsLoggedOnceAndDrawsNothing) {
    UiTestScene s;
    // Capturing starts before the sprite is built, so a message from the build or from one of the
    // three frames is counted alike.
    LogCapture log;
    s.rt.beginBuild();
    UiFactory::sprite(s.root(), "S", "menu_German");
    s.rt.endBuild();
    for (int i = 0; i < 3; ++i) {
        s.frame();
        EXPECT_TRUE(s.ui().drawList().quads.empty());
    }
    EXPECT_EQ(log.count("Sprite not found: menu_German"), 1u);
}

TEST(SpriteTest, LoaderServesUnknownNames) {
    UiTestScene s;
    SpriteAtlas& atlas = s.rt.system<SpriteAtlas>();
    int asked = 0;
    atlas.setLoader([&](SpriteAtlas& a, const std::string& name) {
        ++asked;
        if (name != "loading_English") return false;
        a.add(name, Image(8, 8));
        return true;
    });
    EXPECT_NE(atlas.find("loading_English"), nullptr);
    EXPECT_NE(atlas.find("loading_English"), nullptr);
    EXPECT_EQ(atlas.find("loading_Klingon"), nullptr);
    // The first English lookup asks the loader, the second finds what it added, and the Klingon
    // one asks again and is refused: two calls in all.
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace vx
