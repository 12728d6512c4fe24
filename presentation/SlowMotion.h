#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Chooses which shots end in slow motion and runs it: once a chosen shot's ball comes near the goal
// centre, the game's time scale drops for a few real seconds. Owns the global time scale while the
// match scene runs, putting it back to 1 at every physics step. Its object stands at the goal centre.
class SlowMotion : public vx::Component {
public:
    static inline SlowMotion* share = nullptr;

    static inline vx::Event<bool> EventSlowMotion;  // true when slow motion starts, false when it ends

    // Designer values.
    bool _slowMotion = false;           // the current shot is chosen for slow motion
    float _slowMotionRange = 3.0f;      // distance from the goal centre at which slow motion starts, m
    float _slowMotionTimeScale = 0.1f;  // time scale during slow motion
    float _slowMotionTime = 6.0f;       // length of slow motion, real seconds
    float _slowMotionTimeCount = 0.0f;  // real seconds of slow motion counted for the current shot
    std::string _mode = "Sometimes";    // "Sometimes" or "Always"; any other text: never
    int _slowMotionAfterCount = 4;      // in "Sometimes", every this-many-th shot gets slow motion

    // Run-time state.
    bool _slowMotionActive = false;  // slow motion has started for the current shot
    int _count = 0;                  // shots counted since the last slow-motion shot
    float _currentTimeScale = 0.0f;  // time scale saved by pause()

    void awake() override;
    void start() override;
    void onDestroy() override;
    void fixedUpdate() override;

    // The per-shot choice, for every kick of either side.
    void eventShootStart();
    // A new turn: slow motion may start again and the time scale is 1.
    void reset();
    // Stops the whole game clock; unPause() restarts it at the time scale it had.
    void pause();
    void unPause();
    void onChanged_SlowMotion() {}

    // The time scale is lowered by this shot's slow motion now.
    bool isSlowMotionOn() const { return _slowMotionOn; }

private:
    void setSlowMotionOn(bool on);

    bool _slowMotionOn = false;  // for the start and end news
};
