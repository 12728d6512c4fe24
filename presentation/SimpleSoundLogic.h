#pragma once

#include "match/Area.h"
#include "platform/core/Component.h"

// Turns the shot's news into sounds: the kick, the ball in the keeper's hands and the goal signal,
// a brighter one for a goal in a high-score zone. The crowd's reaction belongs to the duel logic.
class SimpleSoundLogic : public vx::Component {
public:
    void start() override;
    void onDestroy() override;

    void OnShoot();
    void OnBallHitGK();
    void OnGoal(bool isGoal, Area area);
};
