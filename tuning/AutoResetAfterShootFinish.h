#pragma once

#include "match/Area.h"
#include "platform/core/Component.h"

// Prepares the next demo shot a moment after each decided one, unless a new shot was prepared in
// the meantime.
class AutoResetAfterShootFinish : public vx::Component {
public:
    // Designer values.
    float resetAfter = 1.5f;  // seconds of game time from the decision to the new shot

    bool RandomNewPos() const { return _randomNewPos; }
    // Whether the automatic reset draws a new spot; true once the scene starts.
    void RandomNewPos(bool value) { _randomNewPos = value; }

    void start() override;
    void onDestroy() override;

    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();

private:
    bool _randomNewPos = false;
};
