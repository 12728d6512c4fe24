/*
 * Checks that the device language decides captions, team names, share text and artwork, read both
 * from the manager's strings and from the screens. The language has to be set before the menu
 * scene starts, because the manager picks its texts then. The table test takes each language
 * through settings, team choice and end popup; the other follows Turkish into the group screen and
 * through a duel.
 */
#include <gtest/gtest.h>

#include "tests/tournament/TournamentFixture.h"

namespace {

class LocalizationTest : public TournamentFixture {};

}  // namespace

// Each row needs a runtime of its own, so this test does not use the fixture.
TEST(LocalizationLanguagesTest, TextsTeamNamesAndArtworkByDeviceLanguage) {
    using menutest::sprite;
    using menutest::text;
    struct Case {
        const char* language;
        const char* nextMatches;
        const char* chooseTeam;
        const char* scoreText;
        const char* group;
        const char* team7;
        const char* share;
        const char* title;     // sprite of "title"
        const char* start;     // sprite of "btn_start"
        const char* settings;  // sprite of "settings_bg"
    };
    const Case cases[] = {
        {"English", "NEXT MATCHES", "CHOOSE TEAM", "SCORE", "GROUP ", "Germany",
         "I got [POINT] points in VALDORIX! [LINK]", "menu_title", "start_button", "settings_panel"},
        // Any other language reads like English and keeps the artwork the screens were built with.
        {"German", "NEXT MATCHES", "CHOOSE TEAM", "SCORE", "GROUP ", "Germany",
         "I got [POINT] points in VALDORIX! [LINK]", "menu_title", "start_button", "settings_panel"},
        {"Japanese", "NEXT MATCHES", "CHOOSE TEAM", "SCORE", "GROUP ", "Germany",
         "VALDORIXで[POINT]ポイントを獲得しました！ [LINK]", "menu_Japanese", "start_Japanese",
         "settings_Japanese@sprite"},
        {"Turkish", "SONRAKI MACLAR", "TAKIM SEC", "SKOR", "GRUP ", "Almanya",
         "VALDORIX oyununda [POINT] puan aldım! [LINK]", "menu_Turkish", "start_Turkish", "settings_Turkish@sprite"},
    };
    for (const Case& c : cases) {
        vx::Runtime run;
        menutest::registerScenes();
        run.setSystemLanguage(c.language);
        run.loadScene("Menu");
        // Made anew for each row, so the team choice found in the log below belongs to this
        // language.
        vx::LogCapture said;
        run.tick(1.0f / 60.0f);
        MainManager& m = MainManager::Instance();
        // The language is kept as the device gives it, even German, which has no texts of its own.
        EXPECT_EQ(m.strLang, c.language);
        EXPECT_EQ(m.strNextMatches, c.nextMatches) << c.language;
        EXPECT_EQ(m.strGroup, c.group) << c.language;
        // [POINT] and [LINK] are still unfilled in this string.
        EXPECT_EQ(m.strShare, c.share) << c.language;
        EXPECT_EQ(m.Teams[7]->name, c.team7) << c.language;
        EXPECT_EQ(m.lblNext->text(), c.nextMatches) << c.language;
        EXPECT_EQ(sprite("title"), c.title) << c.language;
        EXPECT_EQ(sprite("btn_start"), c.start) << c.language;
        // The settings panel is hidden at first and has to be opened before its sprite is read.
        menutest::click("btn_settings");
        EXPECT_EQ(sprite("settings_bg"), c.settings) << c.language;
        menutest::click("btn_settings_close");
        menutest::click("btn_start");
        EXPECT_EQ(text("Label - Choose Team"), c.chooseTeam) << c.language;
        // Buttons count from 1 and teams from 0, so Team8 picks index 7.
        menutest::click("Team8");
        EXPECT_EQ(m.strSelectedTeam, c.team7) << c.language;
        EXPECT_TRUE(said.contains(std::string("Choose Team: 7 ") + c.team7)) << c.language;
        // Ends the game at once, to bring up the popup that holds the score caption.
        m.GameOver(false);
        EXPECT_EQ(text("Label - Score Text"), c.scoreText) << c.language;
    }
}

TEST_F(LocalizationTest, TurkishCaptionsOfTheGroupAndRoundScreens) {
    startGame("Turkish");
    MainManager& m = manager();
    EXPECT_EQ(m.strRound16, "SON 16");
    EXPECT_EQ(m.strQuarter, "CEYREK FINAL");
    EXPECT_EQ(m.strSemi, "YARI FINAL");
    EXPECT_EQ(m.strFinal, "FINAL");
    EXPECT_EQ(m.strWin, "KAZANDIN!");
    EXPECT_EQ(m.strLost, "KAYBETTIN");
    EXPECT_EQ(m.strResults, "SONUCLAR");
    EXPECT_EQ(m.strLastResult, "SON SONUCLAR");
    chooseTeam(21);
    // The letter is looked up from the index of the team's group, so the check holds wherever the
    // draw puts the team: group 2 reads GRUP C.
    EXPECT_EQ(text("Label - Group"), "GRUP " + std::string(1, "ABCDEF"[m.m_MyTeam->group]));
    playDuel(1, 0);
    EXPECT_EQ(text("Label - Next"), "SON SONUCLAR");
    EXPECT_EQ(text("Label - Team1").empty(), false);
}
