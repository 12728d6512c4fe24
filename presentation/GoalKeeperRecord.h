#pragma once

#include <vector>

#include "opponents/ArmSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "presentation/BoneData.h"

namespace vx {
class Animator;
class Transform;
}  // namespace vx

// Records the goalkeeper from the kick until the next turn is prepared: its position, both arms'
// bones and the frame times, while the keeper's animator records its poses. A replay plays the
// animator's recording back at the recorded frame times with the positions and arms on top, with
// the keeper's own control switched off until it ends.
class GoalKeeperRecord : public vx::Component {
public:
    static inline GoalKeeperRecord* share = nullptr;

    // Run-time state.
    bool shouldCapture = false;           // recording the current shot
    bool shouldReplay = false;            // a replay is running
    vx::Animator* _animatorGK = nullptr;  // the keeper's, taken when the scene starts
    vx::Transform* _transGK = nullptr;    // the keeper's placement, taken when the scene starts
    ArmSystem armLeft;                    // the keeper's arm chains, taken when the scene starts
    ArmSystem armRight;
    std::vector<vx::Vec3> positionGK;       // per frame: world position, m
    std::vector<BoneData> boneLeftRecord;   // per frame: the left arm's bones
    std::vector<BoneData> boneRightRecord;  // per frame: the right arm's bones
    std::vector<float> _deltaTimeRecord;    // per frame: game seconds of the frame
    float _timer = 0.0f;                    // playback time of the animator's recording, s
    int _index = 0;                         // next frame to replay

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    void OnShoot();
    void OnPreparedNextTurn();
    void Replay();
    // Safe to call when no replay runs.
    void StopReplay();
    // Gives the chain's bones the recorded local rotations (the recorded positions stay unused).
    void ApplyBoneRecordedData(const ArmSystem& arm, const BoneData& data);

private:
    void record();
    void replayStep();
    // Switching the animator off and on puts its state machine back in its start state.
    vx::Routine resetAnimator();
};
