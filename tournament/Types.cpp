/*
 * Derives a team's table figures: 2 wins, 1 draw and goals 5:3 give value 702.
 */
#include "tournament/Types.h"

namespace Types {

void Team::CalculatePoint() {
    point = 3 * win + draw;
    adv = gf - ga;
    value = 100 * point + (gf - ga);
}

Match::Match(int group, Team* team1, Team* team2) : group(group), team1(team1), team2(team2) {}

}  // namespace Types
