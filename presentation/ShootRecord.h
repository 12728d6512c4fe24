#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

// Records the ball's flight frame by frame from the kick until it comes near the goal, and plays
// the recorded frames back on request, one a displayed frame; at the end of a replay the ball gets
// back the velocities it had in the last recorded frame and physics carries it on.
class ShootRecord : public vx::Component {
public:
    // One recorded frame. In the position list: world position and world Euler angles (degrees);
    // in the speed list: linear velocity (m/s) and angular velocity (rad/s).
    struct BallDataRecord {
        vx::Vec3 speed{0.0f};
        vx::Vec3 angularSpeed{0.0f};
    };

    static inline ShootRecord* share = nullptr;
    // A replay showed its first frame (true), or ended or was stopped (false).
    static inline vx::Event<bool> EventReplay;

    // Designer values.
    bool fullRecord = false;  // record until the next turn instead of stopping near the goal

    // Run-time state.
    bool shouldCapture = false;                    // recording the current shot
    bool shouldReplay = false;                     // a replay is running; callers set and clear it
    float ballNearLimit = 1.0f;                    // z at which recording stops, m; set at every turn
    std::vector<BallDataRecord> ballRecordPosRot;  // per frame: position and Euler angles
    std::vector<BallDataRecord> ballRecordSpeed;   // per frame: velocity and angular velocity
    vx::Vec3 posBallReplay{0.0f};                  // where the ball stood when it was kicked
    int _index = 0;                                // next frame to replay

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    void OnPreparedNextTurn();
    void OnShoot();
    void OnShootFinished() {}

    // The panel's replay button: the recorded ball is played back from the next frame, or stopped.
    void startReplay() { shouldReplay = true; }
    void stopReplay() { shouldReplay = false; }

private:
    // Tells the listeners once that the replay they were told about is over.
    void endShownReplay();

    bool _replayShown = false;  // EventReplay(true) went out and its false has not yet
};
