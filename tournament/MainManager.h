#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "tournament/Types.h"

// The tournament manager: one instance for the whole run of the app, kept across every scene
// change, owning all tournament state. The duel scene reads and writes the fields below.
class MainManager : public vx::Component {
public:
    enum class GameState : std::int32_t {
        Menu = 0,
        ChooseTeam = 1,
        Groups = 2,
        Round16 = 3,
        Quarter = 4,
        Semi = 5,
        Final = 6,
        End = 7,  // no transition leads here
    };

    // The single manager: the remembered one, else a MainManager found in the loaded scenes,
    // else a new scene object "Main Manager" that survives scene loads.
    static MainManager& Instance();

    GameState m_GameState = GameState::Menu;
    // The player's current match, or null. Points into the manager's own match lists, so goals
    // the duel writes through it show in the tables; while a duel runs team1 is the player's team.
    Types::Match* m_MyMatch = nullptr;
    std::string strLang;                              // device language name: "English", "Turkish", "Japanese"...
    bool bSound = true;                               // menu effects and every duel sound
    bool bMusic = true;                               // menu music
    std::int64_t iScore = 0;                          // tournament score
    std::string strShare;                             // localized share message with "[POINT]" and "[LINK]"
    bool bShowResults = true;                         // the state machine's next step records and shows results
    std::vector<std::unique_ptr<Types::Team>> Teams;  // owns the 24 records of this tournament

    // A name of 10 or more characters cut to its first 9 followed by "."; shorter ones unchanged.
    static std::string LimitString(const std::string& value);
};
