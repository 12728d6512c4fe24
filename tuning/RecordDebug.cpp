#include "tuning/RecordDebug.h"

#include "match/Shoot.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "presentation/CameraManager.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"
#include "tuning/DemoShoot.h"

void RecordDebug::Replay() {
    // Before the first shot there is no spot to go back to: the ball would be put on the goal line.
    if (vx::peer<ShootRecord>().ballRecordPosRot.empty()) {
        vx::Log::info("Replay: no shot recorded yet");
        return;
    }
    Shoot& shoot = vx::peer<Shoot>();
    shoot.BallPositionX(vx::peer<ShootRecord>().posBallReplay.x);
    shoot.BallPositionZ(vx::peer<ShootRecord>().posBallReplay.z);
    // The ball goes back to the recorded spot; preparing the turn stops both recorders.
    vx::peer<DemoShoot>().Reset(false);
    stopRoutine(_pendingStart);
    _pendingStart = startRoutine(replayAfterASecond());
}

vx::Routine RecordDebug::replayAfterASecond() {
    co_await vx::waitSeconds(1.0f);
    _pendingStart = 0;
    vx::peer<CameraManager>().MoveCameraWhenShoot();
    vx::peer<ShootRecord>().startReplay();
    vx::peer<GoalKeeperRecord>().Replay();
}

void RecordDebug::StopReplay() {
    stopRoutine(_pendingStart);
    _pendingStart = 0;
    vx::peer<ShootRecord>().stopReplay();
    vx::peer<GoalKeeperRecord>().StopReplay();
}
