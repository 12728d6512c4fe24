#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/menu/MenuSprites.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

const vx::Image& picture(vx::SpriteAtlas& atlas, const std::string& name) {
    const vx::SpriteInfo* sprite = atlas.find(name);
    static const vx::Image none;
    return sprite ? sprite->texture->pixels() : none;
}

}  // namespace

// The loading screen asks for its art by the device language's name, whatever the language: one
// the game has no texts for gets the English pictures; one it has texts for gets its own lettering.
TEST(MenuSpritesTest, ALanguageWithNoTextsGetsTheEnglishArt) {
    vx::Runtime rt;
    vx::LogCapture log;
    content::installMenuSprites();
    vx::SpriteAtlas& atlas = rt.system<vx::SpriteAtlas>();
    struct Case {
        const char* name;
        const char* english;
        bool same;
    };
    const Case cases[] = {
        {"menu_German", "menu_English", true},    {"loading_German", "loading_English", true},
        {"start_Klingon", "start_English", true}, {"settings_German@sprite", "settings_English@sprite", true},
        {"toggle_on_de", "toggle_on_en", true},   {"loading_Turkish", "loading_English", false},
        {"menu_Japanese", "menu_English", false}, {"toggle_off_tr", "toggle_off_en", false},
    };
    for (const Case& c : cases) {
        const vx::Image& own = picture(atlas, c.name);
        const vx::Image& english = picture(atlas, c.english);
        ASSERT_FALSE(own.empty()) << c.name;
        ASSERT_FALSE(english.empty()) << c.english;
        EXPECT_EQ(own.rgba == english.rgba, c.same) << c.name;
    }
    EXPECT_FALSE(log.contains("Sprite not found"));
}

// With the art cache on disk a menu sprite lets its pixels go once the GPU holds them and reads
// the same padded picture back when drawn again; without a cache it keeps them, having no cheap
// way to make them again.
TEST(MenuSpritesTest, ASpriteOfTheArtCacheReadsItsPixelsBackAfterTheUpload) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vx-menu-sprites-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cache on disk" : "no cache");
        if (cached) vx::ArtCache::open(dir.string(), "build A");
        vx::Runtime rt;
        content::installMenuSprites();
        vx::SpriteAtlas& atlas = rt.system<vx::SpriteAtlas>();
        const vx::SpriteInfo* sprite = atlas.find("menu_stands");
        ASSERT_NE(sprite, nullptr);
        const vx::Image drawn = sprite->texture->pixels();
        ASSERT_FALSE(drawn.empty());
        sprite->texture->uploaded();
        EXPECT_EQ(sprite->texture->image.rgba.empty(), cached);
        EXPECT_EQ(sprite->texture->image.width, drawn.width);
        const vx::Image& again = sprite->texture->pixels();
        EXPECT_EQ(again.width, drawn.width);
        EXPECT_EQ(again.height, drawn.height);
        EXPECT_EQ(again.rgba, drawn.rgba);
        vx::ArtCache::close();
    }
    std::filesystem::remove_all(dir);
}
