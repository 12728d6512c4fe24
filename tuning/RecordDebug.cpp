#include "tuning/RecordDebug.h"

#include "match/Shoot.h"
#include "platform/core/Log.h"
#include "presentation/CameraManager.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"
#include "tuning/DemoShoot.h"

void RecordDebug::Replay() {
    // Before the first shot there is no spot to go back to: the ball would be put on the goal line.
    if (ShootRecord::share->ballRecordPosRot.empty()) {
        vx::Log::info("Replay: no shot recorded yet");
        return;
    }
    Shoot& shoot = *Shoot::share;
    shoot._ballPostitionX = ShootRecord::share->posBallReplay.x;
    shoot._ballPostitionZ = ShootRecord::share->posBallReplay.z;
    // The ball goes back to the recorded spot; preparing the turn stops both recorders.
    DemoShoot::share->Reset(false);
    stopRoutine(_pendingStart);
    _pendingStart = startRoutine(replayAfterASecond());
}

vx::Routine RecordDebug::replayAfterASecond() {
    co_await vx::waitSeconds(1.0f);
    _pendingStart = 0;
    CameraManager::share->MoveCameraWhenShoot();
    ShootRecord::share->shouldReplay = true;
    GoalKeeperRecord::share->Replay();
}

void RecordDebug::StopReplay() {
    stopRoutine(_pendingStart);
    _pendingStart = 0;
    ShootRecord::share->shouldReplay = false;
    GoalKeeperRecord::share->StopReplay();
}
