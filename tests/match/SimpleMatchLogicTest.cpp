/*
 * Plays duels in the "Game" scene by raising each shot's decision by hand and letting time run,
 * then checks score, labels, markers, wall kit and stage settings. The tournament state and the
 * match are set up first and the scene is loaded last, so the duel starts from them. The logic's
 * _count tells whose kick it is: even for the player, odd for the computer, and two kicks make a
 * turn. Frames have to run after a decision before the next kick is prepared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tournament/Constants.h"
#include "tournament/MainManager.h"

using GameState = MainManager::GameState;

namespace {

constexpr int kPoland = 12;
constexpr int kSpain = 18;

// The "Game" scene with a current match of Poland (the player) against Spain. The goal detector is
// switched off: each test decides the shots itself, as the detector would, one kick at a time.
class SimpleMatchLogicTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void TearDown() override { vx::Resources::reset(); }

    void open(GameState state, const std::string& language = "English", bool withMatch = true) {
        rt.setScreenSize(1280, 720);
        vx::Random::seed(5);
        content::registerResources();
        content::registerScenes();
        MainManager& manager = MainManager::Instance();
        rt.tick(0.0f);  // the manager's own start readies a new tournament: before the match is set up
        manager.m_GameState = state;
        manager.strLang = language;
        // On a second open the old match was built on the teams freed here, so no frame may run
        // until the new match is in place.
        manager.Teams.clear();
        for (int idx : {kPoland, kSpain}) {
            auto team = std::make_unique<Types::Team>();
            team->idx = idx;
            team->name = Constants::teamName(idx, language);
            team->flag = "flag_" + Constants::uniforms[idx];
            manager.Teams.push_back(std::move(team));
        }
        // The player's team comes first, so team1_goal is the player's score and team2_goal the
        // computer's. The fixture owns the match; the manager gets a plain pointer, or null for a
        // duel without one.
        match = std::make_unique<Types::Match>(0, manager.Teams[0].get(), manager.Teams[1].get());
        manager.m_MyMatch = withMatch ? match.get() : nullptr;
        load();
    }
    void load() {
        ASSERT_TRUE(rt.loadScene("Game"));
        rt.tick(kFrame);
        // The detector belongs to the loaded scene, so it is switched off after each load; left
        // on, it could decide a shot as well.
        GoalDetermine::share->setEnabled(false);
    }

    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) rt.tick(kFrame);
    }
    SimpleMatchLogic& logic() const { return *SimpleMatchLogic::share; }

    // One kick decided as a goal or not. The computer's is decided once it has been kicked; the
    // next kick is then prepared 2 s later.
    void kick(bool goal) {
        // The player's kick needs neither a wait nor a swipe, as the decision alone moves the duel
        // on. The 2.1 s afterwards cover the 2 s pause.
        if (logic()._count % 2 == 1) seconds(2.2f);
        GoalDetermine::EventFinishShoot(goal, Area::Normal);
        seconds(2.1f);
    }
    // Turns as pairs of 'g' (goal) and 'm' (miss): the player's kick, then the computer's.
    void play(const std::string& turns) {
        for (char c : turns)
            if (c == 'g' || c == 'm') kick(c == 'g');
    }

    std::string text(const char* object) const {
        const vx::GameObject* go = vx::GameObject::find(object);
        return go ? go->getComponent<vx::Label>()->text() : "(hidden)";
    }
    bool shown(const char* object) const { return vx::GameObject::find(object) != nullptr; }
    bool popupShown() const { return logic().m_EndPopup->activeSelf(); }
    vx::Vec4 marker(int i) const { return logic().sBalls[i]->color(); }
    std::string wallKit() const {
        const vx::Renderer* r = Wall::share->_renderers.front();
        // With three or more materials the kit is at index 2, otherwise at index 0.
        // "UniformFootball_polska" gives "polska"; a name without the prefix comes back whole, and
        // no texture gives an empty string.
        const auto& t = r->materials()[r->materials().size() >= 3 ? 2 : 0]->mainTexture();
        const std::string name = t ? t->name : "";
        const std::string prefix = "UniformFootball_";
        const auto at = name.find(prefix);
        return at == std::string::npos ? name : name.substr(at + prefix.size());  // the kit's name
    }

    vx::Runtime rt;
    std::unique_ptr<Types::Match> match;
};

}  // namespace

TEST_F(SimpleMatchLogicTest, AGroupDrawStandsInEitherLanguage) {
    struct Row {
        const char* language;
        const char* draw;
        const char* line;
    };
    // The Japanese row expects the English texts, team names included: a language without its own
    // texts falls back to them.
    for (const Row& r :
         {Row{"English", "Draw!", "Poland  2-2  Spain"}, Row{"Turkish", "BERABERE!", "Polonya  2-2  Ispanya"},
          Row{"Japanese", "Draw!", "Poland  2-2  Spain"}}) {
        SCOPED_TRACE(r.language);
        open(GameState::Groups, r.language);
        // The player's kicks are g m g m m and the computer's m g g m m, which makes 2-2 after ten
        // kicks.
        play("gm mg gg mm mm");
        EXPECT_TRUE(popupShown());
        EXPECT_EQ(logic()._count, 10);
        EXPECT_EQ(logic().lblResult->text(), r.draw);
        EXPECT_EQ(match->team1_goal, 2);
        EXPECT_EQ(match->team2_goal, 2);
        EXPECT_EQ(text("Label -  Match1"), r.line);
        EXPECT_FALSE(shown("Canvas_Control")) << "the in-match controls go with the end";
    }
}

TEST_F(SimpleMatchLogicTest, KnockoutLevelAfterFiveTurnsGoesToSuddenDeath) {
    struct Row {
        const char* suddenDeath;  // turns after the level five
        int me, ai, turns;
        const char* result;
    };
    // These start from 3-3: "gg mg" makes 4-4 in turn 6 and 4-5 in turn 7. The turns column
    // includes the first five.
    const Row rows[] = {
        {"gm", 4, 3, 6, "You Win!"},
        {"gg mg", 4, 5, 7, "You Lost!"},
        {"mm mm mg", 3, 4, 8, "You Lost!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.suddenDeath);
        open(GameState::Round16);
        play("gg gg gg mm mm");
        EXPECT_FALSE(popupShown()) << "3-3 is no result in a knockout";
        EXPECT_EQ(logic().maxTurn, 6);
        EXPECT_EQ(text("Count Turn"), "6");
        // The player's goal alone does not end a sudden-death turn.
        kick(r.suddenDeath[0] == 'g');
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(logic()._count, 11);
        // The first letter was played above, so the string is read from its second one: "gg mg"
        // goes on as "g mg".
        play(r.suddenDeath + 1);
        EXPECT_TRUE(popupShown());
        EXPECT_EQ(logic()._count / 2, r.turns);
        EXPECT_EQ(logic().lblResult->text(), r.result);
        EXPECT_EQ(logic().CountGoalMe(), r.me);
        EXPECT_EQ(logic().CountGoalAi(), r.ai);
        EXPECT_EQ(match->team1_goal, r.me);
        EXPECT_EQ(match->team2_goal, r.ai);
    }
}

TEST_F(SimpleMatchLogicTest, EachGoalGoesIntoTheMatchAtOnceAndColoursTheMarkers) {
    open(GameState::Quarter);
    EXPECT_EQ(text("Label -  Match1"), "Poland  0-0  Spain");
    EXPECT_EQ(marker(0), vx::rgba8(255, 255, 255));
    // Raised directly and not through kick, so that score and caption can be read before any time
    // passes.
    GoalDetermine::EventFinishShoot(true, Area::Top);
    EXPECT_EQ(match->team1_goal, 1) << "written the moment it is scored";
    EXPECT_EQ(text("Label -  Match1"), "Poland  1-0  Spain");
    EXPECT_EQ(text("Label - Goal"), "GOAL!!!");
    EXPECT_EQ(marker(0), vx::rgba8(140, 255, 140));
    seconds(2.1f);
    EXPECT_FALSE(shown("Label - Goal")) << "the caption shows for 2 s";
    // The 2.1 s above ended the caption and prepared the next kick; these 2.2 s let the computer
    // kick before its shot is decided.
    seconds(2.2f);
    GoalDetermine::EventFinishShoot(true, Area::Normal);
    EXPECT_EQ(match->team2_goal, 1);
    EXPECT_EQ(text("Label -  Match1"), "Poland  1-1  Spain");
    EXPECT_FALSE(shown("Label - Saved"));
    seconds(2.1f);
    // The markers follow the player's kicks, so the computer's goal has left this one white.
    EXPECT_EQ(marker(1), vx::rgba8(255, 255, 255)) << "the second turn has begun";
    kick(false);
    EXPECT_EQ(marker(1), vx::rgba8(255, 140, 140));
    seconds(2.2f);
    GoalDetermine::EventFinishShoot(false, Area::None);
    EXPECT_EQ(text("Label - Saved"), "SAVED!") << "any miss of the computer is the player's save";
    EXPECT_EQ(match->team2_goal, 1);
}

TEST_F(SimpleMatchLogicTest, TheComputerKicksFromThePlayersSpotOfTheSameTurn) {
    std::vector<vx::Vec3> spots;
    std::vector<int> kickers;
    // Subscribed before open, because the first kick, with count 0, is prepared while the scene
    // starts.
    const auto token = SimpleMatchLogic::EventTurnPrepared.add([&](int count) {
        spots.push_back(Shoot::share->transform().position());
        kickers.push_back(count);
    });
    open(GameState::Groups);
    play("gm mg gg");
    // Removed before the ASSERT, which can leave the test early while the handler still refers to
    // the local vectors.
    SimpleMatchLogic::EventTurnPrepared.remove(token);
    // Three turns are six kicks; the seventh entry is the preparation of the fourth turn's first
    // kick. Odd entries are the computer's and are compared with the player's just before them.
    ASSERT_EQ(spots.size(), 7u);
    for (std::size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(kickers[i], static_cast<int>(i));
    for (std::size_t i = 1; i < spots.size(); i += 2) {
        EXPECT_FLOAT_EQ(spots[i].x, spots[i - 1].x);
        EXPECT_FLOAT_EQ(spots[i].z, spots[i - 1].z);
    }
    for (std::size_t i = 2; i < spots.size(); i += 2)
        EXPECT_NE(spots[i].x, spots[i - 2].x) << "each turn's player kick gets a new spot";
}

TEST_F(SimpleMatchLogicTest, TheWallWearsTheDefendingSidesKit) {
    open(GameState::Groups);
    EXPECT_EQ(wallKit(), "hiszpania") << "Spain defends the player's kick";
    kick(true);
    EXPECT_EQ(wallKit(), "polska") << "Poland defends the computer's";

    open(GameState::Groups, "English", false);
    EXPECT_EQ(wallKit(), logic()._defaultUniform) << "no current match: a default kit";
    // The player scores twice and the computer once, so 2-1 has to come from the logic's own
    // counts.
    play("gg mm gm mm mm");
    EXPECT_TRUE(popupShown()) << "a duel without a current match still runs to its result";
    EXPECT_EQ(logic().lblResult->text(), "You Win!");
}

TEST_F(SimpleMatchLogicTest, TheTutorialShowsInTheFirstThreeDuelsOnly) {
    open(GameState::Groups);
    // open has already loaded one duel, which counts too, so the key is deleted after it and the
    // loads below start from zero.
    vx::Settings::deleteKey("Tutorial");
    const bool expected[] = {true, true, true, false, false};
    for (int duel = 0; duel < 5; ++duel) {
        SCOPED_TRACE(duel);
        load();
        EXPECT_EQ(shown("Tutorial"), expected[duel]);
        // The stored number stops at 3: it reads 1, 2, 3, 3, 3 over the five duels.
        EXPECT_EQ(vx::Settings::getInt("Tutorial"), std::min(duel + 1, 3));
        seconds(3.1f);
        EXPECT_FALSE(shown("Tutorial")) << "hidden after 3 s";
    }
}

TEST_F(SimpleMatchLogicTest, StageSettingsByTournamentState) {
    struct Row {
        GameState state;
        int level;  // -1: left as the scene had it
        float curve, difficulty;
    };
    // Curve and difficulty rise together, but not in step with the goalkeeper's level: the
    // quarter-final keeps level 1 while both go to 0.4, and the final raises just the level.
    const Row rows[] = {
        {GameState::Groups, 0, 0.2f, 0.2f}, {GameState::Round16, 1, 0.2f, 0.2f}, {GameState::Quarter, 1, 0.4f, 0.4f},
        {GameState::Semi, 2, 0.6f, 0.6f},   {GameState::Final, 3, 0.6f, 0.6f},   {GameState::Menu, -1, 0.0f, 0.0f},
        {GameState::End, -1, 0.0f, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        open(r.state);
        EXPECT_FLOAT_EQ(logic()._curveLevel, r.curve);
        EXPECT_FLOAT_EQ(logic()._difficultyShootLevel, r.difficulty);
        if (r.level >= 0) {
            EXPECT_EQ(GoalKeeperLevel::share->level(), r.level);
        }
    }
}
