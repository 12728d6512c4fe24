/*
 * Maps each sound identifier to its clip path and its text name through one constant table. Both
 * public lookups go through entry(), which does the range check, so they need only handle null.
 */
#include "presentation/SOUND_NAME.h"

namespace {
// Rows are found by position alone, so a new identifier needs its row at the index equal to its
// value.
struct Entry {
    const char* name;
    const char* path;
};

// Indexed by the identifier's value; the clip names keep the resources' own spelling.
constexpr Entry kSounds[] = {
    {"StartMatch", "Sound/startWistle"},
    {"EndMatch", "Sound/gameIsFinishedWistle"},
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
};
constexpr int kClipCount = static_cast<int>(sizeof kSounds / sizeof kSounds[0]);

// The table has 16 rows, so BG_Menu1 (15) is the last value found; None (16) and negative values
// give null.
const Entry* entry(SOUND_NAME type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kClipCount ? &kSounds[i] : nullptr;
}
}  // namespace

const char* soundPath(SOUND_NAME type) {
    const Entry* e = entry(type);
    return e ? e->path : "";
}

const char* soundName(SOUND_NAME type) {
    const Entry* e = entry(type);
    return e ? e->name : "None";
}
