#include "tuning/RecordDebug.h"

#include "match/Shoot.h"
#include "presentation/CameraManager.h"
#include "presentation/GoalKeeperRecord.h"
#include "presentation/ShootRecord.h"
#include "tuning/DemoShoot.h"

void RecordDebug::Replay() {
    Shoot& shoot = *Shoot::share;
    shoot._ballPostitionX = ShootRecord::share->posBallReplay.x;
    shoot._ballPostitionZ = ShootRecord::share->posBallReplay.z;
    // The ball goes back to the recorded spot; preparing the turn stops both recorders.
    DemoShoot::share->Reset(false);
    startRoutine(replayAfterASecond());
}

vx::Routine RecordDebug::replayAfterASecond() {
    co_await vx::waitSeconds(1.0f);
    CameraManager::share->MoveCameraWhenShoot();
    ShootRecord::share->shouldReplay = true;
    GoalKeeperRecord::share->Replay();
}

void RecordDebug::StopReplay() {
    ShootRecord::share->shouldReplay = false;
    GoalKeeperRecord::share->StopReplay();
}
