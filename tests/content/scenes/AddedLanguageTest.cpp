/*
 * Adds an invented language, "Pseudo", to the shared text tables, then checks that the menu and
 * the duel show its texts and art names and that the fonts have a glyph for each character of each
 * table. Its texts are the English ones passed through pseudo(), so a test gets the text it
 * expects by passing the English through the same function. The tables outlive a test, so TearDown
 * takes the language out again.
 */
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Utf8.h"
#include "tests/content/scenes/MenuRun.h"
#include "tournament/GameTexts.h"

namespace {

// A language the game does not ship, added as the next one would be: a table with every key, its
// art variants named in it.
class AddedLanguageTest : public MenuRun {
protected:
    // The prefix makes every text differ from its English source, so a label still showing English
    // fails the comparison: "PAUSED" must read "ÂÊ PAUSED".
    static std::string pseudo(const std::string& english) { return "ÂÊ " + english; }

    void SetUp() override {
        MenuRun::SetUp();
        vx::Texts& texts = GameTexts::all();
        for (const std::string& key : texts.keys("English"))
            texts.add("Pseudo", key, pseudo(texts.get(key, "English")));
        // Added after the loop so that these values stand in place of the prefixed copies.
        // "art.switch" holds just the ending of a name: "ps" gives "toggle_on_ps".
        texts.add("Pseudo", {{"art.title", "menu_Pseudo"},
                             {"art.loading", "loading_Pseudo"},
                             {"art.start", "start_Pseudo"},
                             {"art.settings", "settings_Pseudo@sprite"},
                             {"art.switch", "ps"},
                             {"moreGames", "more_games_other"}});
    }
    void TearDown() override {
        GameTexts::all().removeLanguage("Pseudo");
        MenuRun::TearDown();
    }

    // The object of that name, shown or not.
    vx::GameObject* anyObject(const std::string& name) {
        // Searches the runtime's whole object list, so labels of closed popups can be read too.
        // The first object of the name that is not destroyed wins.
        for (auto& o : rt.objects())
            if (o->name() == name && !o->isDestroyed()) return o.get();
        return nullptr;
    }
    std::string textOf(const std::string& name) {
        vx::GameObject* go = anyObject(name);
        vx::Label* label = go ? go->getComponent<vx::Label>() : nullptr;
        // A missing object or label yields a text that names it, so the failed comparison tells
        // what was absent and no null is followed.
        return label ? label->text() : "(no label " + name + ")";
    }
    std::string spriteOf(const std::string& name) {
        vx::GameObject* go = anyObject(name);
        vx::Sprite* sprite = go ? go->getComponent<vx::Sprite>() : nullptr;
        return sprite ? sprite->spriteName() : "(no sprite " + name + ")";
    }
};

}  // namespace

TEST_F(AddedLanguageTest, EveryScreenSpeaksTheAddedLanguage) {
    // Capturing starts before the first scene loads, so the check at the end covers both the menu
    // and the duel.
    vx::LogCapture log;
    rt.setSystemLanguage("Pseudo");
    ASSERT_TRUE(rt.loadScene("Menu"));
    frames(2);
    EXPECT_EQ(spriteOf("title"), "menu_Pseudo");
    EXPECT_EQ(spriteOf("btn_start"), "start_Pseudo");
    EXPECT_EQ(spriteOf("settings_bg"), "settings_Pseudo@sprite");
    tap("btn_settings");
    frames(12);  // the panel springs open
    EXPECT_EQ(spriteOf("toggle_on"), "toggle_on_ps");
    tap("btn_close");
    EXPECT_EQ(textOf("Messages Popup Title"), pseudo("MESSAGES"));
    tap("btn_start");
    EXPECT_EQ(textOf("Label - Choose Team"), pseudo("CHOOSE TEAM"));
    EXPECT_EQ(textOf("Caption8"), pseudo("Germany"));
    tap("Team8");
    // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
    // open what follows "GROUP ".
    EXPECT_EQ(textOf("Label - Group").rfind(pseudo("GROUP "), 0), 0u) << textOf("Label - Group");
    EXPECT_EQ(textOf("Label - Next"), pseudo("NEXT MATCHES"));
    EXPECT_EQ(textOf("Label - Win"), pseudo("W"));
    tap("btn_play");
    ASSERT_TRUE(rt.loadScene("Game"));
    frames(2);
    EXPECT_EQ(textOf("Label - Goal"), pseudo("GOAL!!!"));
    EXPECT_EQ(textOf("Label - Saved"), pseudo("SAVED!"));
    EXPECT_EQ(textOf("Label - Paused"), pseudo("PAUSED"));
    EXPECT_FALSE(log.contains("Sprite not found")) << "every art variant is drawn";
}

// The font check of a new language: the game's fonts draw every letter of every table, in both
// styles, so no text of any language shows a box.
TEST_F(AddedLanguageTest, TheFontsDrawEveryLetterOfEveryTable) {
    vx::FontLibrary& fonts = rt.system<vx::FontLibrary>();
    const vx::Texts& texts = GameTexts::all();
    std::vector<char32_t> letters;
    for (const std::string& language : texts.languages())
        for (const std::string& key : texts.keys(language)) {
            // Emptied for each text, so the key in a failure message is the one that holds the
            // letter.
            letters.clear();
            vx::decodeUtf8(texts.get(key, language), letters);
            // Glyph 0 is the font format's missing-character glyph, the box a player would see.
            for (char32_t c : letters)
                for (vx::FontStyle style : {vx::FontStyle::Regular, vx::FontStyle::Bold})
                    EXPECT_NE(fonts.face(style, c).glyph, 0)
                        << language << " " << key << ": U+" << std::hex << static_cast<std::uint32_t>(c);
        }
}
