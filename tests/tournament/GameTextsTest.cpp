#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "tournament/Constants.h"
#include "tournament/GameTexts.h"

namespace {

std::set<std::string> keysOf(const std::string& language) {
    const std::vector<std::string> keys = GameTexts::all().keys(language);
    return {keys.begin(), keys.end()};
}

}  // namespace

// Every table speaks of keys the English table has, so a misspelt key cannot hide; Turkish has
// them all, so nothing on a Turkish device reads English.
TEST(GameTextsTest, EveryTableUsesTheEnglishKeysAndTurkishHasThemAll) {
    const std::set<std::string> english = keysOf("English");
    EXPECT_GT(english.size(), 60u);
    for (const std::string& language : GameTexts::all().languages())
        for (const std::string& key : keysOf(language)) EXPECT_TRUE(english.count(key)) << language << ": " << key;
    EXPECT_EQ(keysOf("Turkish"), english);
}

TEST(GameTextsTest, DeviceLanguageChoosesTheTable) {
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Turkish", "strQuarter", "CEYREK FINAL"},
        {"Japanese", "strQuarter", "QUARTER-FINAL"},
        {"Japanese", "strShare", "VALDORIXで[POINT]ポイントを獲得しました！ [LINK]"},
        {"German", "duel.saved", "SAVED!"},
        {"Turkish", "duel.saved", "KURTARDIN!"},
        {"Turkish", "logo.tagline", "SERBEST VURUŞ ŞAMPİYONLARI"},
        {"German", "art.title", ""},
        {"Japanese", "art.switch", "ja"},
        {"Turkish", "team.7", "Almanya"},
        {"Japanese", "team.7", "Germany"},
    };
    for (const Case& c : cases) {
        vx::Runtime rt;
        rt.setSystemLanguage(c.language);
        EXPECT_EQ(GameTexts::get(c.key), c.text) << c.language << " " << c.key;
    }
}

// Adding a language is one table: every key given in it is read in it, the team names included.
TEST(GameTextsTest, APseudoLanguageTableResolvesEveryKey) {
    vx::Texts& texts = GameTexts::all();
    for (const std::string& key : texts.keys("English"))
        texts.add("Pseudo", key, "~" + texts.get(key, "English") + "~");
    for (const std::string& key : texts.keys("English")) {
        EXPECT_TRUE(texts.has(key, "Pseudo")) << key;
        EXPECT_EQ(GameTexts::get(key, "Pseudo"), "~" + texts.get(key, "English") + "~") << key;
    }
    EXPECT_EQ(Constants::teamName(7, "Pseudo"), "~Germany~");
    texts.removeLanguage("Pseudo");
    EXPECT_EQ(Constants::teamName(7, "Pseudo"), "Germany");
}
