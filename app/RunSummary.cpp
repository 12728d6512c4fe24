/*
 * Keeps running totals of a run from the game's static events and turns them into one closing
 * line. The constructor subscribes three handlers that store the last duel's text, count
 * tournaments and count shots; line() only reads what they left. It picks the most telling result
 * first: finished tournaments, then a duel, then shots.
 */
#include "app/RunSummary.h"

#include <cstdio>

#include "content/Scenes.h"
#include "match/GoalDetermine.h"
#include "match/SimpleMatchLogic.h"
#include "tournament/Constants.h"
#include "tournament/MainManager.h"

namespace {

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

RunSummary::RunSummary() {
    _duelToken = SimpleMatchLogic::EventMatchEnd.add([this](int me, int ai) {
        const char* result = me > ai ? "win" : me < ai ? "lost" : "draw";
        // Two counts make one turn, rounded down, so a count of 10 or 11 gives 5 turns; with no
        // match object it is 0.
        const int turns = SimpleMatchLogic::share ? SimpleMatchLogic::share->_count / 2 : 0;
        _duel = std::string(result) + " " + std::to_string(me) + "-" + std::to_string(ai) + " after " +
                plural(turns, "turn", "turns");
    });
    _tournamentToken = MainManager::EventGameOver.add(
        [this](const Types::Team* team, bool won, std::int64_t score, std::int64_t best) {
            ++_tournaments;
            if (won) ++_won;
            _lastTournament = (team ? Constants::Teams_en[team->idx] : std::string("?")) + (won ? " won" : " out") +
                              ", score " + std::to_string(score);
            _best = best;
        });
    _finishToken = GoalDetermine::EventFinishShoot.add([this](bool isGoal, Area) {
        ++_shots;
        if (isGoal) ++_goals;
    });
}

// The handlers capture this, so they must be gone before the object is; an event fired afterwards
// would write into dead members.
RunSummary::~RunSummary() {
    SimpleMatchLogic::EventMatchEnd.remove(_duelToken);
    MainManager::EventGameOver.remove(_tournamentToken);
    GoalDetermine::EventFinishShoot.remove(_finishToken);
}

std::string RunSummary::line(const std::string& scene, double gameSeconds) const {
    char time[48];
    std::snprintf(time, sizeof time, "%.3f s of game time", gameSeconds);
    if (_tournaments == 1) return "tournament: " + _lastTournament + " (best " + std::to_string(_best) + "), " + time;
    if (_tournaments > 1)
        return "tournaments: " + std::to_string(_tournaments) + " played, " + std::to_string(_won) + " won, last " +
               _lastTournament + " (best " + std::to_string(_best) + "), " + time;
    // Tested before the plain duel line, so a run from the menu that stopped before a tournament
    // ended says so and adds its last duel, if one was decided.
    const bool menu = scene == MainManager::kMenuScene || scene == content::kLogoScene || scene == content::kLoadingScene;
    if (menu) return scene + ": no tournament finished" + (_duel.empty() ? "" : ", last duel " + _duel) + ", " + time;
    if (!_duel.empty()) return "duel: " + _duel + ", " + time;
    const std::string shots =
        _shots == 0 ? "no shots" : plural(_goals, "goal", "goals") + " from " + plural(_shots, "shot", "shots");
    // A duel that the run's seconds cut short.
    if (scene == MainManager::kGameScene) return "duel: no result yet, " + shots + ", " + time;
    return scene + ": " + shots + ", " + time;
}
