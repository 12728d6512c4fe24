#pragma once

#include <array>
#include <string>

// The fixed table of the 24 national teams of a tournament, by team index (Team.idx).
class Constants {
public:
    static constexpr int TEAM_COUNT = 24;
    static constexpr int MATCH_COUNT = 36;  // six groups of six matches

    static const std::array<std::string, 6> Groups;             // letter of group index 0..5
    static const std::array<std::string, TEAM_COUNT> uniforms;  // kit texture name of each team
    static const std::array<std::string, TEAM_COUNT> Teams_en;  // English team names
    static const std::array<std::string, TEAM_COUNT> Teams_tr;  // Turkish team names, plain ASCII

    // The name of team `idx` in a language, from the game's texts: a language they give no team
    // names (an empty name included) gets the English name.
    static const std::string& teamName(int idx, const std::string& language);

    Constants() = delete;
};
