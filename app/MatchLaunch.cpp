/*
 * Reads team and stage text into table indices and game states, and prepares the tournament
 * manager for one duel. parseMatchTeams splits a pair and leaves each half to teamIndexOf.
 * launchMatch takes its teams as indices, but parses the stage text itself at the last step.
 */
#include "app/MatchLaunch.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/CommandLine.h"
#include "content/art/Flags.h"
#include "platform/core/RandomStream.h"
#include "platform/core/Runtime.h"
#include "tournament/Constants.h"
#include "tournament/Types.h"

namespace {

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

int teamIndexOf(const std::string& text) {
    int index = -1;
    // Text that is a number from end to end is settled here and never tried as a name: "7" gives
    // 7, while "99" gives -1. Something like "7a" stops short of the end and goes on to the name
    // search.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec == std::errc() && end == text.data() + text.size())
        return index >= 0 && index < Constants::TEAM_COUNT ? index : -1;
    const std::string wanted = lower(text);
    for (int i = 0; i < Constants::TEAM_COUNT; ++i)
        if (lower(Constants::Teams_en[i]) == wanted || lower(Constants::Teams_tr[i]) == wanted) return i;
    return -1;
}

bool parseMatchTeams(const std::string& text, int& team1, int& team2) {
    const auto dash = text.find('-');
    // Exactly one dash is allowed, so "3-7" splits into 3 and 7 while "3-7-9" is refused before
    // either output is touched. Past this point both outputs are written even when the result is
    // false, and may hold -1.
    if (dash == std::string::npos || text.find('-', dash + 1) != std::string::npos) return false;
    team1 = teamIndexOf(text.substr(0, dash));
    team2 = teamIndexOf(text.substr(dash + 1));
    return team1 >= 0 && team2 >= 0 && team1 != team2;
}

std::optional<MainManager::GameState> parseStage(const std::string& text) {
    using GameState = MainManager::GameState;
    // Only the input is lowered before comparing, so names in this table must be lower case.
    static const std::pair<const char*, GameState> kStages[] = {{"groups", GameState::Groups},
                                                                {"round16", GameState::Round16},
                                                                {"quarter", GameState::Quarter},
                                                                {"semi", GameState::Semi},
                                                                {"final", GameState::Final}};
    const std::string wanted = lower(text);
    for (const auto& [name, state] : kStages)
        if (wanted == name) return state;
    return std::nullopt;
}

void launchMatch(vx::Runtime& runtime, const Options& options, std::uint64_t seed) {
    int team1 = options.matchTeam1, team2 = options.matchTeam2;
    // One missing team is enough to draw both.
    if (team1 < 0 || team2 < 0) {
        // Its own generator, so the game's randomness runs the same whichever teams play.
        vx::RandomStream pick(seed);
        team1 = pick.uniformInt(0, Constants::TEAM_COUNT - 1);
        // Redraws the second team until it differs from the first.
        do team2 = pick.uniformInt(0, Constants::TEAM_COUNT - 1);
        while (team2 == team1);
    }
    MainManager& manager = MainManager::Instance();
    manager.DoLocalization();  // the device's language, as the menu would have set it
    runtime.tick(0.0f);        // the manager's own start, which readies the 24 teams of a new tournament
    // Runs after the tick because Teams is filled by the manager's start; a flag already set is
    // kept.
    for (auto& team : manager.Teams)
        if (team->flag.empty()) team->flag = vx::art::flagSpriteName(team->idx);  // no menu lent its flags
    // The parsed stage is dereferenced unchecked, so options.stage must be empty or a name
    // parseStage accepts.
    manager.setUpSingleMatch(team1, team2,
                             options.stage.empty() ? MainManager::GameState::Groups : *parseStage(options.stage));
}
