/*
 * Tests the group stage on the manager directly, without loading the menu scene: match results go
 * in, and points, running score, table order and fixtures come out. Matches hold pointers to the
 * team records made by Init, so statistics add up over successive SetMatchScore calls. A matchday
 * has a fixed order: ShowGroups picks the player's match, PlayOtherTeams fills in the rest, and
 * SetMatchScore then books the player's own result.
 */
#include <gtest/gtest.h>

#include "tests/tournament/TournamentFixture.h"
#include "tournament/Constants.h"

using Types::Match;
using Types::Team;

namespace {

// The manager on its own, with a fresh set of 24 records and the player on Albania.
class GroupStageTest : public ::testing::Test {
protected:
    // Init makes the team records, names included, so the language is set before it and team() may
    // be used only after it. Albania is team 0.
    void SetUp() override {
        m.strLang = "English";
        m.Init();
        m.strSelectedTeam = "Albania";
    }
    Team& team(int idx) { return *m.Teams[idx]; }

    // The order of these members counts: the runtime has to exist before Instance() creates the
    // manager in it, and it is destroyed last.
    vx::Runtime rt;
    vx::LogCapture log;
    MainManager& m = MainManager::Instance();
};

}  // namespace

TEST_F(GroupStageTest, ScoreCountsWinsDrawsAndTheAccumulatedGoalDifference) {
    struct Step {
        int opponent, mine, theirs;
        std::int64_t score;
    };
    // 3-1 gives 300 + 10 x 2; 1-1 gives 100 + 10 x 2 (still +2 in all); 0-2 gives 0 + 10 x 0.
    const Step steps[] = {{1, 3, 1, 320}, {2, 1, 1, 440}, {3, 0, 2, 440}};
    for (const Step& s : steps) {
        Match match(0, &team(0), &team(s.opponent));
        match.team1_goal = s.mine;
        match.team2_goal = s.theirs;
        m.SetMatchScore(match);
        EXPECT_EQ(m.iScore, s.score);
        EXPECT_TRUE(log.contains("SCORE: " + std::to_string(s.score)));
    }
    // A win and a draw make 4 points, and the differences +2, 0 and -2 cancel out.
    EXPECT_EQ(team(0).point, 4);
    EXPECT_EQ(team(0).adv, 0);
    // Simulated matches never touch the score, whoever wins.
    Match other(0, &team(4), &team(5));
    other.team1_goal = 4;
    other.team2_goal = 0;
    m.SetMatchScore(other);
    EXPECT_EQ(m.iScore, 440);
}

TEST_F(GroupStageTest, ANegativeRunningScoreStandsUntilTheEndClampsIt) {
    Match match(0, &team(0), &team(1));
    match.team1_goal = 0;
    match.team2_goal = 4;
    m.SetMatchScore(match);
    // A defeat earns nothing by itself, but the difference of -4 counts tenfold.
    EXPECT_EQ(m.iScore, -40);
    EXPECT_TRUE(log.contains("SCORE: -40"));
    m.GameOver(false);
    EXPECT_EQ(m.iScore, 0);
    EXPECT_FALSE(vx::Settings::hasKey("HIGHSCORE"));  // a best of 0 is never written
}

TEST_F(GroupStageTest, TableSortKeepsTheOldOrderOnEqualValues) {
    struct Row {
        int win, draw, gf, ga;
    };
    // Slots 1..4 before the sort; 3 and 4 equal slot 1 and 2 in points and difference, not in goals.
    const Row rows[] = {{1, 0, 2, 1}, {1, 1, 1, 0}, {1, 0, 5, 4}, {1, 1, 6, 5}};
    Team* teams[4];
    for (int i = 0; i < 4; ++i) {
        teams[i] = &team(i);
        teams[i]->win = rows[i].win;
        teams[i]->draw = rows[i].draw;
        teams[i]->gf = rows[i].gf;
        teams[i]->ga = rows[i].ga;
        teams[i]->group = 2;
        // Has to run before the sort, as it turns the raw counts into the value that orders the
        // table: 100 x points + goal difference. Slot 2 has a win, a draw and 1-0 in goals, so 4
        // points and +1 make 401.
        teams[i]->CalculatePoint();
    }
    Types::Group g{teams[0], teams[1], teams[2], teams[3]};
    m.SortGroup(g);
    EXPECT_EQ(g.team1, teams[1]);  // 401
    EXPECT_EQ(g.team2, teams[3]);  // 401, stood lower before
    EXPECT_EQ(g.team3, teams[0]);  // 301
    EXPECT_EQ(g.team4, teams[2]);  // 301, more goals scored but stood lower
}

TEST_F(GroupStageTest, DrawMakesSixGroupsOfFourAndTheirFixtures) {
    m.SetGroups();
    ASSERT_EQ(m.Groups.size(), 6u);
    ASSERT_EQ(m.Matches.size(), 36u);
    ASSERT_NE(m.m_MyTeam, nullptr);
    EXPECT_EQ(m.m_MyTeam->name, "Albania");
    for (int g = 0; g < 6; ++g) {
        const Types::Group& G = m.Groups[g];
        for (Team* t : {G.team1, G.team2, G.team3, G.team4}) EXPECT_EQ(t->group, g);
        // Slot order of the draw: t0..t3 play 0-1, 2-3, 0-2, 3-1, 3-0, 1-2.
        const Team* t[4] = {G.team1, G.team2, G.team3, G.team4};
        // Two entries make a matchday, and each team appears once in it: 0-1 and 2-3, then 0-2 and
        // 3-1, then 3-0 and 1-2.
        const int pairs[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {3, 0}, {1, 2}};
        for (int k = 0; k < 6; ++k) {
            // The matches lie group after group, so group g owns 6g to 6g + 5.
            const Match& match = m.Matches[6 * g + k];
            EXPECT_EQ(match.group, g);
            EXPECT_EQ(match.team1, t[pairs[k][0]]);
            EXPECT_EQ(match.team2, t[pairs[k][1]]);
            EXPECT_EQ(match.team1_goal, -1);
        }
    }
    // Every matchday the player's match is left to the duel, all others get 0..4 goals a side.
    ASSERT_NE(m.m_MyMatch, nullptr);
    // The manager's own index is the loop variable, because it tells the manager which matchday is
    // on. It steps by 2, as each group plays two matches a day.
    for (m.iMatchIndex = 0; m.iMatchIndex <= 4; m.iMatchIndex += 2) {
        m.ShowGroups();
        Match* mine = m.m_MyMatch;
        m.PlayOtherTeams();
        EXPECT_EQ(mine->team1_goal, -1);
        for (int g = 0; g < 6; ++g)
            for (int k = m.iMatchIndex; k < m.iMatchIndex + 2; ++k) {
                const Match& match = m.Matches[6 * g + k];
                if (&match == mine) continue;
                EXPECT_GE(match.team1_goal, 0);
                EXPECT_LE(match.team1_goal, 4);
                EXPECT_GE(match.team2_goal, 0);
                EXPECT_LE(match.team2_goal, 4);
            }
        // The player's match is entered here as 0-0 and booked by hand; without this its two teams
        // would end below the 3 matches checked at the end.
        mine->team1_goal = mine->team2_goal = 0;
        m.SetMatchScore(*mine);
    }
    EXPECT_EQ(log.count("GROUP: 5"), 3u);
    for (const auto& t : m.Teams) EXPECT_EQ(t->win + t->draw + t->lose, 3) << t->name;
}

TEST_F(GroupStageTest, MatchRowsShowBlanksForUnplayedGoals) {
    Match unplayed(5, &team(0), &team(23));
    Match played(5, &team(4), &team(20));
    played.team1_goal = 2;
    played.team2_goal = 1;
    // Fill the group screen's match rows through a group of four around these teams.
    m.Groups.assign(6, {});
    // The team records and the matches both carry group 5, which is a valid index only because six
    // groups were assigned above.
    m.Groups[5] = {&team(0), &team(23), &team(4), &team(20)};
    for (Team* t : {&team(0), &team(23), &team(4), &team(20)}) t->group = 5;
    m.m_MyTeam = &team(0);
    // The vector holds copies, so the current match is compared below with its first element and
    // not with unplayed.
    m.Matches = {unplayed, played};
    m.strGroup = "GROUP ";
    vx::Label group, row1, row2;
    m.lblGroup = &group;
    m.lblMatch1 = &row1;
    m.lblMatch2 = &row2;
    m.ShowGroups();
    EXPECT_EQ(group.text(), "GROUP F");
    EXPECT_EQ(row1.text(), "Albania   -   Wales");
    // Czech Republic and Switzerland are cut to nine letters and a dot. The goals of -1 in the row
    // above appear as a gap, not as numbers.
    EXPECT_EQ(row2.text(), "Czech Rep.  2-1  Switzerla.");
    // The row of the player's match is blue, the other one grey.
    EXPECT_EQ(row1.color(), vx::rgba8(55, 110, 181, 255));
    EXPECT_EQ(row2.color(), vx::rgba8(75, 75, 75, 255));
    EXPECT_EQ(m.m_MyMatch, &m.Matches[0]);
    EXPECT_TRUE(log.contains("My Match: Albania Wales"));
}
