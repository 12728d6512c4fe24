#include <gtest/gtest.h>

#include "content/menu/MenuSprites.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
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
