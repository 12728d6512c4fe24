#pragma once

#include <cstdint>
#include <string>

// What a headless run came to, as one line for the player who ran it without --trace:
//   duel: win 3-2 after 5 turns, 312.458 s of game time
//   tournament: Germany won, score 2450 (best 2450), 804.117 s of game time
//   Practice: 2 goals from 3 shots, 9.000 s of game time
//   Logo: no tournament finished, 10.000 s of game time
// It listens to the game's static events while it lives.
class RunSummary {
public:
    RunSummary();
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    // The line for a run that started in `scene` and ran `gameSeconds`, without a new line.
    std::string line(const std::string& scene, double gameSeconds) const;

private:
    std::uint64_t _duelToken = 0, _tournamentToken = 0, _finishToken = 0;
    std::string _duel;  // the last duel's result ("win 3-2 after 5 turns"); empty: none decided
    int _tournaments = 0, _won = 0;
    std::string _lastTournament;  // "Germany won, score 2450"
    std::int64_t _best = 0;
    int _shots = 0, _goals = 0;
};
