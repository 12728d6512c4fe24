/*
 * Follows a match request in two steps: the parser turns team names or numbers and a stage into
 * options, and the launch turns options into the current match and stage held by the manager
 * singleton. Bad words give an empty result and a message; teams that were not asked for are drawn
 * from the seed.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "platform/core/Runtime.h"
#include "tournament/Types.h"

using GameState = MainManager::GameState;

TEST(MatchLaunchTest, TeamsByNameOrIndexAndTheStage) {
    struct Row {
        std::vector<std::string> args;
        int team1, team2;
        const char* stage;
    };
    // Case and language do not matter: "polonya-ISPANYA" gives 12 and 18 just as "Poland-Spain"
    // does. A team that was not asked for stays -1, and the stage is kept as typed.
    const Row rows[] = {
        {{"--match", "Poland-Spain"}, 12, 18, ""},
        {{"--match", "polonya-ISPANYA", "--stage", "Final"}, 12, 18, "Final"},
        {{"--match", "12-7", "--stage", "round16"}, 12, 7, "round16"},
        {{"--match", "N. Ireland-Czech Republic"}, 11, 4, ""},
        {{"--stage", "Semi"}, -1, -1, "Semi"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args[1]);
        std::string error;
        const auto o = parseCommandLine(r.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->matchTeam1, r.team1);
        EXPECT_EQ(o->matchTeam2, r.team2);
        EXPECT_EQ(o->stage, r.stage);
        EXPECT_EQ(o->scene, "Game") << "a duel was asked for";
    }
    const std::vector<std::vector<std::string>> bad = {
        {"--match", "Poland"},
        {"--match", "Poland-Atlantis"},
        {"--match", "Poland-Poland"},
        {"--match", "12-24"},
        {"--match", "-1-3"},
        {"--match", "Poland-Spain-Italy"},
        {"--stage", "Groups16"},
        {"--stage", ""},
        {"--stage", "Final", "--scene", "Practice"},
    };
    // The message starts empty for each row, so text left by an earlier row cannot satisfy the
    // check.
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, error)) << args[1];
        EXPECT_FALSE(error.empty());
    }
}

TEST(MatchLaunchTest, BuildsTheCurrentMatchWithThePlayerFirst) {
    vx::Runtime rt;
    Options o;
    o.matchTeam1 = 18;
    o.matchTeam2 = 3;
    o.stage = "Quarter";
    launchMatch(rt, o, 1);
    MainManager& m = MainManager::Instance();
    ASSERT_NE(m.m_MyMatch, nullptr);
    EXPECT_EQ(m.m_MyMatch->team1->idx, 18);
    EXPECT_EQ(m.m_MyMatch->team1->name, "Spain");
    EXPECT_EQ(m.m_MyMatch->team1->flag, "flag_hiszpania");
    EXPECT_EQ(m.m_MyMatch->team2->idx, 3);
    EXPECT_EQ(m.m_GameState, GameState::Quarter);

    // With neither flag: two different teams from the seed, in the group stage.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        launchMatch(rt, Options{}, seed);
        EXPECT_NE(m.m_MyMatch->team1, m.m_MyMatch->team2);
        EXPECT_EQ(m.m_GameState, GameState::Groups);
    }
    launchMatch(rt, Options{}, 5);
    // Copied out as a number, because the next launch sets up the match again.
    const int first = m.m_MyMatch->team1->idx;
    launchMatch(rt, Options{}, 5);
    EXPECT_EQ(m.m_MyMatch->team1->idx, first) << "the same seed, the same teams";
}
