#pragma once

#include "platform/core/Component.h"

// Prepares a new shot in the demo scenes on request: the ball on the same or a new spot, the keeper,
// goal detector, slow motion and cameras reset for it, with or without the wall; sets the keeper's
// starting level.
class DemoShoot : public vx::Component {
public:
    static inline DemoShoot* share = nullptr;

    // Designer values.
    int initialGKLevel = 0;  // the keeper's level once the first frame is over

    bool IsWallKick() const { return _isWallKick; }
    // Shows or hides the wall now, standing it for the ball where it is.
    void IsWallKick(bool value);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // A new shot: a new random spot, or the shot controller's stored spot.
    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

private:
    vx::Routine setLevelAfterFirstFrame();

    bool _isWallKick = false;
};
