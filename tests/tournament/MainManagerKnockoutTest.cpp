/*
 * Turns hand-made group tables into a round of 16 and follows the winners up to the final. The
 * fixture fills the six tables directly, so a test sets just team values and goals before it calls
 * the manager's steps. Those steps must run in round order, because each one reads the goals in
 * Matches and then replaces the list with the next round.
 */
#include <gtest/gtest.h>

#include "tests/tournament/TournamentFixture.h"

using Types::Match;
using Types::Team;

namespace {

class KnockoutTest : public ::testing::Test {
protected:
    // Init comes before the tables because t() indexes m.Teams, which is empty until then.
    void SetUp() override {
        m.strLang = "English";
        m.Init();
        m.strSelectedTeam = "Albania";
        // Groups A..F in table order: group g holds teams 4g .. 4g + 3 in slots 1..4.
        m.Groups.assign(6, {});
        for (int g = 0; g < 6; ++g) m.Groups[g] = {t(4 * g), t(4 * g + 1), t(4 * g + 2), t(4 * g + 3)};
    }
    // The pointer is borrowed: m.Teams keeps ownership.
    Team* t(int idx) { return m.Teams[idx].get(); }

    vx::Runtime rt;
    vx::LogCapture log;
    // Members initialise in declaration order, so the runtime already exists when Instance() is
    // called.
    MainManager& m = MainManager::Instance();
};

}  // namespace

TEST_F(KnockoutTest, BestThirdsRankByValueAndKeepGroupOrderOnTies) {
    // B and D tie on 601, A and E on 402; C with 300 and F with 199 drop out.
    const int values[6] = {402, 601, 300, 601, 402, 199};  // thirds of A..F
    for (int g = 0; g < 6; ++g) m.Groups[g].team3->value = values[g];
    const auto best = m.SortThird();
    EXPECT_EQ(best[0], m.Groups[1].team3);  // B
    EXPECT_EQ(best[1], m.Groups[3].team3);  // D
    EXPECT_EQ(best[2], m.Groups[0].team3);  // A
    EXPECT_EQ(best[3], m.Groups[4].team3);  // E
}

TEST_F(KnockoutTest, RoundOf16PairingAndTheBracket) {
    // Falling values make rank and group order the same, so third(0) to third(3) are the best
    // four.
    const int values[6] = {600, 500, 400, 300, 200, 100};  // thirds rank A, B, C, D
    for (int g = 0; g < 6; ++g) m.Groups[g].team3->value = values[g];
    m.SetRound16();
    EXPECT_TRUE(log.contains("SetRound16"));
    ASSERT_EQ(m.Matches.size(), 8u);
    auto first = [&](int g) { return m.Groups[g].team1; };
    auto second = [&](int g) { return m.Groups[g].team2; };
    auto third = [&](int g) { return m.Groups[g].team3; };
    // Index 0 is group A, so the second pair is D's winner against A's third. The order matters,
    // as neighbours meet in the next round.
    const std::pair<Team*, Team*> expected[8] = {
        {second(0), second(2)}, {first(3), third(0)},  {first(1), third(1)}, {first(5), second(4)},
        {first(2), third(2)},   {first(4), second(3)}, {first(0), third(3)}, {second(1), second(5)},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(m.Matches[i].team1, expected[i].first) << i;
        EXPECT_EQ(m.Matches[i].team2, expected[i].second) << i;
        EXPECT_EQ(m.Matches[i].group, 0);
    }
    EXPECT_TRUE(m.reachedPlayoff());  // Albania won group A

    // A level simulated match sends team2 through; winners of 2i and 2i + 1 meet next.
    const int goals[8][2] = {{2, 2}, {3, 0}, {0, 1}, {4, 4}, {1, 0}, {0, 0}, {2, 1}, {0, 3}};
    for (int i = 0; i < 8; ++i) {
        m.Matches[i].team1_goal = goals[i][0];
        m.Matches[i].team2_goal = goals[i][1];
    }
    m.SetQuarter();
    ASSERT_EQ(m.Matches.size(), 4u);
    EXPECT_EQ(m.Matches[0].team1, second(2));  // 2-2: team2
    EXPECT_EQ(m.Matches[0].team2, first(3));
    EXPECT_EQ(m.Matches[1].team1, third(1));
    EXPECT_EQ(m.Matches[1].team2, second(4));  // 4-4: team2
    EXPECT_EQ(m.Matches[2].team1, first(2));
    EXPECT_EQ(m.Matches[2].team2, second(3));  // 0-0: team2
    EXPECT_EQ(m.Matches[3].team1, first(0));
    EXPECT_EQ(m.Matches[3].team2, second(5));
    // Each team1 advances, so the semi-finals are second(2) against third(1) and first(2) against
    // first(0).
    for (auto& match : m.Matches) match.team1_goal = 1, match.team2_goal = 0;
    m.SetSemi();
    ASSERT_EQ(m.Matches.size(), 2u);
    EXPECT_EQ(m.Matches[0].team2, third(1));  // upper half: round-of-16 positions 0..3
    EXPECT_EQ(m.Matches[1].team1, first(2));  // lower half: positions 4..7
    for (auto& match : m.Matches) match.team1_goal = 0, match.team2_goal = 2;
    m.SetFinal();
    ASSERT_EQ(m.Matches.size(), 1u);
    EXPECT_EQ(m.Matches[0].team1, third(1));
    EXPECT_EQ(m.Matches[0].team2, first(0));
}

TEST_F(KnockoutTest, AThirdOutsideTheBestFourMissesTheRoundOf16) {
    m.Groups[0] = {t(1), t(2), t(0), t(3)};  // Albania third of A, and the worst third
    // This loop gives Albania 100 too, so the 99 must follow it; on a tie, group order would rank
    // A's third first.
    for (int g = 0; g < 6; ++g) m.Groups[g].team3->value = 100;
    t(0)->value = 99;
    m.SetRound16();
    EXPECT_FALSE(m.reachedPlayoff());
    for (const Match& match : m.Matches) {
        EXPECT_NE(match.team1, t(0));
        EXPECT_NE(match.team2, t(0));
    }
}
