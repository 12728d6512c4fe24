#pragma once

#include "match/Area.h"
#include "platform/core/Component.h"

// Shot after shot for the practice scene: a while after each decided shot the ball goes to a new
// random spot and the goal detector and the cameras are reset for it.
class PracticeTurns : public vx::Component {
public:
    float _nextShotDelay = 1.5f;  // seconds of game time from the decision to the new spot

    void start() override;
    void onDestroy() override;

    void shotDecided(bool isGoal, Area area);
    void nextShot();
};
