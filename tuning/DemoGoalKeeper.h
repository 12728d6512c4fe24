#pragma once

#include "platform/core/Component.h"

// The keeper demo: the player keeps goal from the start and the computer kicks a moment after
// every new turn.
class DemoGoalKeeper : public vx::Component {
public:
    // Designer values.
    float shootAfter = 1.5f;    // seconds from a new turn to the computer's kick
    bool forceGKAtInit = true;  // the player keeps goal from the start; also the first AutoShoot

    bool AutoShoot() const { return _autoShoot; }
    void AutoShoot(bool value) { _autoShoot = value; }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnNewTurn();

private:
    vx::Routine takeGoalAfterFirstFrame();

    bool _autoShoot = false;
};
