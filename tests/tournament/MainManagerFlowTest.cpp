#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/Constants.h"

using State = MainManager::GameState;

namespace {

class FlowTest : public TournamentFixture {
protected:
    // Presses play, and plays each duel with that result, until the end popup shows.
    void playOn(int mine, int theirs) {
        for (int presses = 0; presses < 40 && !shown("Endpopup"); ++presses) {
            if (manager().isMatchDue())
                playDuel(mine, theirs);
            else
                menutest::click("btn_play");
            tickFor(0.05f);
        }
    }
    // The group stage up to its final table (three duels with that result).
    void playGroupStage(int mine, int theirs) {
        for (int day = 0; day < 3; ++day) {
            playDuel(mine, theirs);
            if (day < 2) menutest::click("btn_play");  // next fixtures
        }
        ASSERT_EQ(manager().m_GameState, State::Round16);
    }
};

}  // namespace

TEST_F(FlowTest, FirstStartShowsTheTitleWithBothSwitchesOnAndWritesNothing) {
    startGame();
    EXPECT_TRUE(log.contains("MainManager Start"));
    EXPECT_TRUE(log.contains("MUSIC NOT EXIST"));
    EXPECT_TRUE(log.contains("SOUND NOT EXIST"));
    EXPECT_TRUE(log.contains("Check Sound: True True"));
    EXPECT_TRUE(log.contains("Highscore: 0"));
    EXPECT_TRUE(log.contains("SetView: Menu False"));
    for (const char* key : {"MUSIC", "SOUND", "HIGHSCORE", "Tutorial"}) EXPECT_FALSE(vx::Settings::hasKey(key)) << key;
    MainManager& m = manager();
    ASSERT_NE(m.m_MusicSource, nullptr);
    EXPECT_FLOAT_EQ(m.m_MusicSource->volume(), 0.5f);
    EXPECT_TRUE(m.m_MusicSource->isPlaying());
    ASSERT_NE(m.m_SoundSource, nullptr);
    EXPECT_FLOAT_EQ(m.m_SoundSource->volume(), 1.0f);
    // Only the title screen is up; the popup and the settings panel are hidden.
    EXPECT_TRUE(shown("Menu"));
    EXPECT_TRUE(shown("btn_start"));
    for (const char* hidden :
         {"Teams", "Groups", "Round16", "Quarter", "Semi", "Final", "Match", "Endpopup", "Settings"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_EQ(m.teamFlags()[0], "flag_0");
    EXPECT_EQ(m.Teams[23]->flag, "flag_23");
}

TEST_F(FlowTest, AWonTournamentFromTitleToEndPopup) {
    startGame();
    chooseTeam(7);
    MainManager& m = manager();
    EXPECT_EQ(m.strSelectedTeam, "Germany");
    EXPECT_TRUE(shown("Groups"));
    EXPECT_EQ(text("Label - Next"), "NEXT MATCHES");
    EXPECT_TRUE(shown("btn_home"));

    // The first duel; back in the menu scene its result shows at once.
    playDuel(3, 0);
    EXPECT_TRUE(log.contains("MenuScript Start"));
    EXPECT_TRUE(log.contains("STATE: Groups"));
    EXPECT_TRUE(shown("Groups"));
    EXPECT_EQ(text("Label - Next"), "LAST RESULTS");
    EXPECT_FALSE(shown("btn_home"));
    EXPECT_EQ(m.iScore, 330);

    playOn(3, 0);
    ASSERT_TRUE(shown("Endpopup"));
    EXPECT_TRUE(log.contains("END OF GROUP MATCHES"));
    // Three group wins and four knockout wins, each 3-0: the difference grows by 3 a match.
    std::int64_t expected = 1000;
    for (int match = 1; match <= 7; ++match) expected += 300 + 10 * 3 * match;
    EXPECT_EQ(m.iScore, expected);
    EXPECT_EQ(text("Label - End Result"), "YOU WIN!");
    EXPECT_EQ(text("Label - End Score"), std::to_string(expected));
    EXPECT_TRUE(shown("fx_effect"));
    EXPECT_FALSE(shown("Label - Best Score"));
    EXPECT_EQ(vx::Settings::getInt("HIGHSCORE"), expected);
    // A tenth of a second later the tables and the play button are gone.
    tickFor(0.2f);
    for (const char* hidden : {"Groups", "Round16", "Quarter", "Semi", "Final", "btn_play"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(m.isOver());

    // Restart: a new draw with zero score and zero statistics.
    menutest::click("btn_restart");
    EXPECT_TRUE(log.contains("Restart Click"));
    EXPECT_FALSE(shown("Endpopup"));
    EXPECT_TRUE(shown("Menu"));
    EXPECT_EQ(m.iScore, 0);
    EXPECT_EQ(m.highScore(), expected);
    // The old final stays in place, with its teams, until the next draw.
    ASSERT_NE(m.m_MyMatch, nullptr);
    EXPECT_EQ(m.m_MyMatch->team1->name, "Germany");
    menutest::click("btn_start");
    EXPECT_EQ(m.m_MyMatch->team1->name, "Germany");
    menutest::click("Team1");
    EXPECT_EQ(m.strSelectedTeam, "Albania");
    for (const auto& t : m.Teams) EXPECT_EQ(t->win + t->draw + t->lose + t->gf + t->ga, 0);
}

TEST_F(FlowTest, APlayerLastInItsGroupLosesOnTheNextPress) {
    startGame();
    chooseTeam(3);
    playGroupStage(0, 4);
    EXPECT_EQ(manager().m_MyTeam, manager().Groups[manager().m_MyTeam->group].team4);
    EXPECT_FALSE(shown("Endpopup"));
    menutest::click("btn_play");
    EXPECT_TRUE(log.contains("GameOver!"));
    EXPECT_TRUE(shown("Endpopup"));
    EXPECT_EQ(text("Label - End Result"), "YOU LOST");
    EXPECT_EQ(text("Label - End Score"), "0");
    EXPECT_FALSE(shown("fx_effect"));
    EXPECT_FALSE(vx::Settings::hasKey("HIGHSCORE"));
    // Restart in the same menu scene: the new draw's table looks as the first one did.
    menutest::click("btn_restart");
    chooseTeam(3);
    EXPECT_TRUE(shown("Groups"));
    EXPECT_EQ(text("Label - Next"), "NEXT MATCHES");
    EXPECT_TRUE(shown("btn_home"));
}

TEST_F(FlowTest, AThirdOutsideTheBestFourLosesOnTheNextPress) {
    startGame();
    chooseTeam(12);
    playGroupStage(1, 1);
    MainManager& m = manager();
    // Put the player third of its group, below every other third.
    Types::Group& mine = m.Groups[m.m_MyTeam->group];
    Types::Team* others[3];
    int n = 0;
    for (Types::Team* t : {mine.team1, mine.team2, mine.team3, mine.team4})
        if (t != m.m_MyTeam) others[n++] = t;
    mine = {others[0], others[1], m.m_MyTeam, others[2]};
    for (auto& g : m.Groups) g.team3->value = 500;
    m.m_MyTeam->value = -1000;
    menutest::click("btn_play");
    EXPECT_FALSE(m.reachedPlayoff());
    EXPECT_TRUE(shown("Endpopup"));
    EXPECT_EQ(text("Label - End Result"), "YOU LOST");
}

TEST_F(FlowTest, PreMatchPutsThePlayerFirstAndAKnockoutDefeatEndsASecondLater) {
    startGame();
    chooseTeam(5);
    playGroupStage(4, 0);
    menutest::click("btn_play");  // the round of 16 is built
    MainManager& m = manager();
    ASSERT_TRUE(shown("Round16"));
    EXPECT_EQ(text("Label - Group"), "ROUND OF 16");
    ASSERT_NE(m.m_MyMatch, nullptr);
    // Drawn as team2, the player is shown second until the pre-match step.
    if (m.m_MyMatch->team1 == m.m_MyTeam) std::swap(m.m_MyMatch->team1, m.m_MyMatch->team2);
    m.ShowRound16();
    const int row = static_cast<int>(m.m_MyMatch - m.Matches.data()) + 1;
    const std::string rowLabel = "Label -  Match" + std::to_string(row);
    const std::string opponent = MainManager::LimitString(m.m_MyMatch->team1->name);
    EXPECT_EQ(text(rowLabel), opponent + "   -   England");

    menutest::click("btn_play");
    EXPECT_TRUE(shown("Match"));
    EXPECT_FALSE(shown("Round16"));
    EXPECT_EQ(m.m_MyMatch->team1, m.m_MyTeam);
    EXPECT_EQ(text("Label -  Match1"), "England   -   " + opponent);
    EXPECT_EQ(sprite("Match1_Flag1"), m.m_MyTeam->flag);
    tickFor(0.9f);
    EXPECT_NE(rt.activeSceneName(), "Game");  // the duel starts one second after the pre-match screen
    tickFor(0.3f);
    ASSERT_EQ(rt.activeSceneName(), "Game");
    m.m_MyMatch->team1_goal = 1;
    m.m_MyMatch->team2_goal = 2;
    rt.loadScene("Menu");
    rt.tick(kFrame);

    // The results stay up for a second; presses only click.
    EXPECT_TRUE(shown("Round16"));
    EXPECT_EQ(text(rowLabel), "England  1-2  " + opponent);
    EXPECT_TRUE(m.isOver());
    EXPECT_FALSE(shown("Endpopup"));
    const auto clicks = log.count("PlayNext: ");
    menutest::click("btn_play");
    EXPECT_EQ(log.count("PlayNext: "), clicks + 1);
    EXPECT_EQ(m.m_GameState, State::Round16);
    tickFor(1.05f);
    EXPECT_TRUE(shown("Endpopup"));
    EXPECT_EQ(text("Label - End Result"), "YOU LOST");
}

TEST_F(FlowTest, KnockoutResultsFadeTheFlagOfTheSideThatWentOut) {
    startGame();
    chooseTeam(5);
    playGroupStage(4, 0);
    menutest::click("btn_play");  // the round of 16 is built
    MainManager& m = manager();
    ASSERT_TRUE(shown("Round16"));
    // A missing object or sprite gives -1, which equals neither expected brightness, so the check
    // fails instead of reading through a null pointer.
    const auto alpha = [](int row, int side) {
        const std::string name = "Match" + std::to_string(row) + "_Flag" + std::to_string(side);
        vx::GameObject* go = vx::GameObject::find(name);
        vx::Sprite* s = go ? go->getComponent<vx::Sprite>() : nullptr;
        return s ? s->color().a : -1.0f;
    };
    // goals of team1 and team2, and which flag stays bright: a level score sends team2 through
    const struct {
        int g1, g2;
        float a1, a2;
    } rows[] = {{-1, -1, 1.0f, 1.0f}, {3, 1, 1.0f, 0.3f}, {0, 2, 0.3f, 1.0f}, {2, 2, 0.3f, 1.0f}, {0, 0, 0.3f, 1.0f}};
    for (const auto& r : rows) {
        // Writing the same goals to every match lets one ShowRound16 call test all eight rows.
        // Goals of -1 mean not played and leave both flags bright; at 2-2 flag 1 drops to 0.3.
        for (auto& match : m.Matches) match.team1_goal = r.g1, match.team2_goal = r.g2;
        m.ShowRound16();
        for (int row = 1; row <= 8; ++row) {
            EXPECT_FLOAT_EQ(alpha(row, 1), r.a1) << r.g1 << "-" << r.g2 << " row " << row;
            EXPECT_FLOAT_EQ(alpha(row, 2), r.a2) << r.g1 << "-" << r.g2 << " row " << row;
        }
    }
}

TEST_F(FlowTest, HomeBeforeTheFirstDuelGoesBackToTheTitle) {
    startGame();
    chooseTeam(1);
    menutest::click("btn_home");
    EXPECT_TRUE(shown("Menu"));
    EXPECT_FALSE(shown("Groups"));
    EXPECT_EQ(manager().m_GameState, State::Menu);
    EXPECT_FALSE(manager().isMatchDue());
}

TEST_F(FlowTest, AStandAloneDuelsResultLeadsToTheTitleWhateverItsStage) {
    // A duel of its own, as --scene Game sets it up: one match and no draw behind it.
    for (State stage : {State::Groups, State::Round16, State::Quarter, State::Semi, State::Final}) {
        SCOPED_TRACE(MainManager::stateName(stage));
        startGame();
        MainManager& m = manager();
        m.Groups.clear();
        m.setUpSingleMatch(12, 18, stage);
        m.m_MyMatch->team1_goal = 3;
        m.m_MyMatch->team2_goal = 1;
        rt.loadScene("Menu");  // the result popup's button
        tickFor(0.1f);
        EXPECT_TRUE(log.contains("no tournament to go on with in state " + std::string(MainManager::stateName(stage))));
        EXPECT_EQ(m.m_GameState, State::Menu);
        EXPECT_TRUE(shown("Menu"));
        EXPECT_TRUE(shown("btn_start"));
        for (const char* hidden : {"Groups", "Round16", "Quarter", "Semi", "Final", "Match", "Endpopup"})
            EXPECT_FALSE(shown(hidden)) << hidden;
        // And on from there: a tournament of its own.
        chooseTeam(7);
        EXPECT_TRUE(shown("Groups"));
        EXPECT_EQ(m.Matches.size(), static_cast<std::size_t>(Constants::MATCH_COUNT));
    }
    // The steps that would build a round from nothing refuse, and say so.
    MainManager& m = manager();
    m.Groups.clear();
    m.Matches.erase(m.Matches.begin() + 1, m.Matches.end());
    m.SetRound16();
    EXPECT_TRUE(log.contains("SetRound16: refused"));
    m.SetSemi();
    EXPECT_TRUE(log.contains("SetSemi: refused, 1 matches cannot be paired into a round"));
    EXPECT_EQ(m.Matches.size(), 1u);
    EXPECT_EQ(m.SortThird()[0], nullptr);
}

TEST_F(FlowTest, WinningTheFinalAddsAThousandBeforeTheClamp) {
    startGame();
    struct Case {
        std::int64_t before;
        bool win;
        std::int64_t after;
    };
    // -1200 + 1000 is still below zero and ends at 0, while -300 + 1000 ends at 700. Clamping
    // before the bonus would give 1000 in both cases.
    const Case cases[] = {{1450, true, 2450}, {-1200, true, 0}, {-500, false, 0}, {-300, true, 700}};
    for (const Case& c : cases) {
        manager().iScore = c.before;
        manager().GameOver(c.win);
        EXPECT_EQ(manager().iScore, c.after) << c.before;
        EXPECT_EQ(text("Label - End Score"), std::to_string(c.after));
        // Removes a best score that this case stored, so the next one starts without the key.
        vx::Settings::deleteKey("HIGHSCORE");
    }
}

TEST(FlowBestScoreTest, BestScoreShowsOnlyBelowTheStoredBest) {
    constexpr int kNoKey = std::numeric_limits<int>::min();
    struct Case {
        const char* language;
        int stored;  // kNoKey: no key
        std::int64_t score;
        bool labelShown;
        const char* label;
        int storedAfter;  // kNoKey: no key
    };
    const Case cases[] = {
        {"English", kNoKey, 500, false, "", 500},
        {"English", 500, 500, false, "", 500},  // equal: stored again, label hidden
        {"English", 1250, 400, true, "BEST SCORE: 1250", 1250},
        {"Turkish", 1250, 400, true, "EN IYI SKOR: 1250", 1250},
        {"English", kNoKey, 0, false, "", kNoKey},
        {"English", 300, 0, true, "BEST SCORE: 300", 300},
        // A best below 0 was not written by the game: damaged, read as none, and replaced.
        {"English", -500, 0, false, "", -500},
        {"English", -500, 400, false, "", 400},
    };
    for (const Case& c : cases) {
        vx::Runtime run;
        menutest::registerScenes();
        if (c.stored != kNoKey) vx::Settings::setInt("HIGHSCORE", c.stored);
        run.setSystemLanguage(c.language);
        run.loadScene("Menu");
        run.tick(1.0f / 60.0f);
        MainManager& m = MainManager::Instance();
        m.iScore = c.score;
        m.GameOver(false);
        vx::GameObject* best = vx::GameObject::find("Label - Best Score");
        EXPECT_EQ(best != nullptr, c.labelShown) << c.stored << " " << c.score;
        if (best) {
            EXPECT_EQ(best->getComponent<vx::Label>()->text(), c.label);
        }
        EXPECT_EQ(vx::Settings::hasKey("HIGHSCORE") ? vx::Settings::getInt("HIGHSCORE") : kNoKey, c.storedAfter);
        EXPECT_EQ(MainManager::Instance().highScore(), std::max(c.stored, 0));
    }
}
