#include "app/TournamentBot.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RandomStream.h"
#include "platform/core/Runtime.h"
#include "tournament/Constants.h"
#include "tournament/MainManager.h"

namespace {

// A country from the seed, from a generator of its own so the game's randomness runs as it would.
int seededTeam(std::uint64_t seed) {
    vx::RandomStream random(seed ^ 0x7ea3c0ffeeULL);
    return random.uniformInt(0, Constants::TEAM_COUNT - 1);
}

}  // namespace

TournamentBot::TournamentBot(std::uint64_t seed, int team, int tournaments)
    : _duel(seed), _team(team >= 0 ? team : seededTeam(seed)), _tournaments(tournaments) {
    _duel.setPressNextAtEnd(true);
}

void TournamentBot::yieldPointer(vx::InputState& input) { _duel.yieldPointer(input); }

void TournamentBot::beforeTick(vx::Runtime& rt, double frameTime, bool mayStart) {
    if (_finished) return;
    const std::string& scene = rt.activeSceneName();
    if (scene != _scene) {
        // A menu scene shows all its screens until the manager has sorted them out, and then the
        // duel's result: look a moment later.
        _scene = scene;
        _nextPress = frameTime + kSettle;
    }
    if (scene == MainManager::kGameScene) _duel.beforeTick(rt, frameTime, mayStart);
    if (scene == MainManager::kMenuScene && mayStart && frameTime >= _nextPress) menu(rt, frameTime);
}

void TournamentBot::menu(vx::Runtime& rt, double frameTime) {
    const bool popup = vx::GameObject::find("Endpopup") != nullptr;
    if (popup && !_popupSeen) {
        _popupSeen = true;
        _finished = ++_played >= _tournaments;
        _nextPress = frameTime + kPopupPause;
        return;
    }
    _popupSeen = popup;
    // The buttons of the way on, as they show one screen after another; a player asked to rate the
    // game says later.
    const std::string flag = "Team" + std::to_string(_team + 1);
    for (const std::string& name : {std::string("btn_later"), std::string("btn_restart"), std::string("btn_start"),
                                    flag, std::string("btn_play")})
        if (_duel.tapShownButton(rt, name)) {
            _nextPress = frameTime + kPressPause;
            return;
        }
}
