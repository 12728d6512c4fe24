#pragma once

#include <cstdint>
#include <string>

#include "app/AutoPlayer.h"

namespace vx {
class InputState;
class Runtime;
}  // namespace vx

// The bot of --autoplay in the menu: plays whole tournaments as a player would. In the menu it
// presses, through the pointer, whichever button of the way on is shown (the start button, its
// team's flag, the play button, at the end popup the restart button, and "Later" when asked to rate
// the game); each duel it leaves to the duel bot, which presses on to the menu when the duel is
// over. It stops at the end popup of its last tournament.
class TournamentBot {
public:
    // team: the table index of the country it picks, 0..23, or -1 for one drawn from the seed;
    // tournaments: how many it plays, 1 or more.
    TournamentBot(std::uint64_t seed, int team, int tournaments);

    // Queues the bot's pointer events for the frame about to run at game time frameTime; mayStart as
    // for the duel bot (nothing else will use the pointer soon).
    void beforeTick(vx::Runtime& rt, double frameTime, bool mayStart);
    void yieldPointer(vx::InputState& input);

    // The end popup of the last tournament shows: nothing more to play.
    bool finished() const { return _finished; }
    int tournamentsPlayed() const { return _played; }
    int team() const { return _team; }

private:
    static constexpr double kPressPause = 1.0;  // game seconds between presses, as a player reading the screen
    static constexpr double kPopupPause = 1.5;  // game seconds spent reading the end popup
    static constexpr double kSettle = 2.0;      // game seconds after a scene loads: a look at the duel's result

    void menu(vx::Runtime& rt, double frameTime);

    AutoPlayer _duel;
    int _team;
    int _tournaments;
    int _played = 0;
    bool _popupSeen = false;  // the end popup showing now has been counted
    bool _finished = false;
    double _nextPress = 0.0;  // game time of the bot's next look at the menu
    std::string _scene;       // the scene seen last frame
};
