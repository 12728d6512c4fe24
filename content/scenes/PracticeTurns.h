#pragma once

#include <string>

#include "match/Area.h"
#include "platform/core/Component.h"

// Shot after shot for the practice scene: a while after each decided shot the ball goes to a new
// random spot, the wall stands for it and the goal detector and the cameras are reset for it. When
// the player keeps goal, the computer takes every kick.
class PracticeTurns : public vx::Component {
public:
    float _nextShotDelay = 1.5f;      // seconds of game time from the decision to the new spot
    bool _playerKeeps = false;        // the player keeps goal and the computer kicks
    float _computerKickDelay = 2.0f;  // seconds from a new spot to the computer's kick
    std::string _playerKit = "polska";    // the wall's kit when the computer kicks (a team's kit name)
    std::string _opponentKit = "niemcy";  // the wall's kit when the player kicks

    void start() override;
    void onDestroy() override;

    void shotDecided(bool isGoal, Area area);
    void nextShot();
    // The player takes the other role: the pending turn is dropped and a fresh one starts at once.
    void changeRole(bool playerKeeps);
    // The wall for the ball's spot and, when the player keeps goal, the computer's kick.
    void prepareTurn();
};
