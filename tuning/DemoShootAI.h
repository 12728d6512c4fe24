#pragma once

#include "platform/core/Component.h"

// The shooter demo: the computer kicks a moment after every new turn against the computer keeper.
class DemoShootAI : public vx::Component {
public:
    // Designer values.
    bool forceShootByAI = true;  // the first AutoShoot
    float shootAfter = 1.5f;     // seconds from a new turn to the computer's kick

    bool AutoShoot() const { return _autoShoot; }
    void AutoShoot(bool value) { _autoShoot = value; }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnNewTurn();

private:
    vx::Routine handOverAfterFirstFrame();

    bool _autoShoot = false;
};
