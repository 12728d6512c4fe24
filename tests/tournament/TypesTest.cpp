/*
 * Checks how a team's record turns into points and a ranking value, and what new teams, matches
 * and groups contain. withRecord sets the counts before it calls CalculatePoint, since the derived
 * fields come from them.
 */
#include <gtest/gtest.h>

#include "tournament/Types.h"

using Types::Team;

namespace {

Team withRecord(int win, int draw, int lose, int gf, int ga) {
    Team t;
    t.win = win;
    t.draw = draw;
    t.lose = lose;
    t.gf = gf;
    t.ga = ga;
    t.CalculatePoint();
    return t;
}

}  // namespace

TEST(TypesTest, CalculatePointDerivesPointsDifferenceAndRankingValue) {
    // Two wins give 6 points, 5 - 3 gives a difference of 2, and the value is 6 * 100 + 2 = 602.
    const Team t = withRecord(2, 0, 1, 5, 3);
    EXPECT_EQ(t.point, 6);
    EXPECT_EQ(t.adv, 2);
    EXPECT_EQ(t.value, 602);
}

TEST(TypesTest, ValueRanksByPointsFirstThenGoalDifference) {
    const Team fourPlusFive = withRecord(1, 1, 1, 7, 2);  // 4 points, +5
    const Team fourPlusOne = withRecord(1, 1, 1, 3, 2);   // 4 points, +1
    const Team fivePoints = withRecord(1, 2, 0, 1, 4);    // 5 points, -3
    EXPECT_EQ(fourPlusFive.value, 405);
    EXPECT_EQ(fourPlusOne.value, 401);
    // 5 * 100 - 3 = 497 still beats 405, although the goal difference is eight worse.
    EXPECT_EQ(fivePoints.value, 497);
    EXPECT_GT(fourPlusFive.value, fourPlusOne.value);
    EXPECT_LT(fourPlusFive.value, fivePoints.value);
    // Goals scored alone never separate two teams.
    EXPECT_EQ(withRecord(1, 0, 0, 4, 2).value, withRecord(1, 0, 0, 2, 0).value);
}

TEST(TypesTest, NewMatchIsUnplayedAndSharesItsTeams) {
    Team home, away;
    Types::Match m(3, &home, &away);
    EXPECT_EQ(m.group, 3);
    EXPECT_EQ(m.team1, &home);
    EXPECT_EQ(m.team2, &away);
    // -1 marks a match without a result, because 0 is a real score.
    EXPECT_EQ(m.team1_goal, -1);
    EXPECT_EQ(m.team2_goal, -1);
    // A result written through the match reaches the team records themselves.
    m.team1->gf += 2;
    EXPECT_EQ(home.gf, 2);
}

TEST(TypesTest, FreshRecordsStartEmpty) {
    const Team t;
    EXPECT_EQ(t.group, -1);
    EXPECT_EQ(t.idx, 0);
    EXPECT_TRUE(t.name.empty());
    const Types::Group g;
    EXPECT_EQ(g.team1, nullptr);
    EXPECT_EQ(g.team4, nullptr);
}
