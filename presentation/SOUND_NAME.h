#pragma once

#include <cstdint>

// The match sounds. The values are fixed: each names one clip under "Sound/" (see soundPath).
enum class SOUND_NAME : std::int32_t {
    StartMatch = 0,
    EndMatch = 1,
    Shoot = 2,
    GoalKeeper_Catch = 3,
    Whistle = 4,
    Crowd_Goal = 5,
    Crowd_Out = 6,
    Button = 7,
    Ball_Hit_Bar = 8,
    Ball_Hit_Net = 9,
    Ball_Hit_Player_Wall = 10,
    Ball_Hit_Goal = 11,
    Ball_Hit_Goal_Extra = 12,
    BG_Crowd = 13,
    BG_Menu = 14,
    BG_Menu1 = 15,
    None = 16,  // no clip; as the current background it means that none plays
};

// The clip's resource path ("Sound/shoot"); empty for None and for any value above 15.
const char* soundPath(SOUND_NAME type);
// The identifier as written in code ("Shoot", "BG_Crowd"), which names its audio object.
const char* soundName(SOUND_NAME type);
