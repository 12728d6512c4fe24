#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tournament/MainManager.h"

struct Options;
namespace vx {
class Runtime;
}

// A duel without the tournament: the teams and stage of --match and --stage, made into the
// tournament manager's current match before the "Game" scene starts.

// "TEAM-TEAM": each an English or Turkish team name (any case) or a table index 0..23; two
// different teams. False for anything else.
bool parseMatchTeams(const std::string& text, int& team1, int& team2);
// The team's table index for a name or index, or -1.
int teamIndexOf(const std::string& text);
// Groups, Round16, Quarter, Semi or Final (any case).
std::optional<MainManager::GameState> parseStage(const std::string& text);

// Starts the tournament manager (its start readies a new tournament of 24 teams), then makes the
// asked teams' match its current match, the player's team first, and sets the stage. With no teams
// asked for, two different teams are drawn from the seed; with no stage, Groups. Called before the
// first scene is loaded.
void launchMatch(vx::Runtime& runtime, const Options& options, std::uint64_t seed);
