#pragma once

#include <string>

// The tournament records. The manager's team list owns every Team; matches and groups only
// point at them, so a result written through a match shows at once in the group tables.
namespace Types {

// One country and its running statistics for one tournament.
struct Team {
    std::string name;  // display name in the tournament's language; identifies the player's team
    std::string flag;  // sprite name of the country's flag
    int group = -1;    // group index 0..5 after the draw, -1 before it
    int idx = 0;       // index into the Constants tables, 0..23
    int point = 0;
    int win = 0;
    int draw = 0;
    int lose = 0;
    int adv = 0;    // goal difference as last computed
    int gf = 0;     // goals scored
    int ga = 0;     // goals conceded
    int value = 0;  // ranking key: points first, goal difference second

    // Recomputes point, adv and value from the counters.
    void CalculatePoint();
};

// Two teams and a result; a goal count of -1 means the match is unplayed.
struct Match {
    int group;    // group index 0..5 for a group match, 0 for every knockout match
    Team* team1;  // left on screen; not owned
    Team* team2;  // not owned
    int team1_goal = -1;
    int team2_goal = -1;

    Match(int group, Team* team1, Team* team2);
};

// Four teams in table order: after each sort team1 leads and team3 is third.
struct Group {
    Team* team1 = nullptr;  // not owned, like the other three
    Team* team2 = nullptr;
    Team* team3 = nullptr;
    Team* team4 = nullptr;
};

}  // namespace Types
