/*
 * Samples the ball in lateUpdate() while shouldCapture is set and plays the samples back in
 * update() while shouldReplay is set. Two lists share one index: one places the ball, the other
 * supplies the velocities handed to the rigidbody after the last frame. _replayShown pairs the
 * start and end news, whichever way the replay ends.
 */
#include "presentation/ShootRecord.h"

#include "match/Shoot.h"
#include "platform/core/Peer.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {

// About ten seconds of flight at 60 fps: a shot records without growing the lists.
constexpr std::size_t kReservedFrames = 600;

}  // namespace

void ShootRecord::awake() {
    share = this;
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    ballRecordPosRot.reserve(kReservedFrames);
    ballRecordSpeed.reserve(kReservedFrames);
}

void ShootRecord::start() {
    Shoot::EventDidPrepareNewTurn.add(this, &ShootRecord::OnPreparedNextTurn);
    Shoot::EventShoot.add(this, &ShootRecord::OnShoot);
}

void ShootRecord::onDestroy() {
    Shoot::EventDidPrepareNewTurn.remove(this, &ShootRecord::OnPreparedNextTurn);
    Shoot::EventShoot.remove(this, &ShootRecord::OnShoot);
    endShownReplay();
    if (share == this) share = nullptr;
}

void ShootRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    shouldReplay = false;
    _index = 0;
    // The ball flies toward z = 0 from the negative side. A control limit of 10 gives -5, so
    // recording stops once z is -5 or more.
    ballNearLimit = -0.5f * vx::peer<Shoot>()._ballControlLimit;
    endShownReplay();
}

void ShootRecord::OnShoot() {
    posBallReplay = vx::peer<Shoot>()._ball->position();
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    shouldCapture = true;
}

void ShootRecord::update() {
    if (!shouldReplay) {
        endShownReplay();  // stopped from outside
        return;
    }
    // With nothing recorded, the ball stays put and the listeners hear of no replay.
    if (_index >= static_cast<int>(ballRecordPosRot.size())) return;
    if (!_replayShown) {
        _replayShown = true;
        EventReplay(true);
    }
    const std::size_t i = static_cast<std::size_t>(_index++);
    vx::Transform& ball = vx::peer<Shoot>().transform();
    ball.setPosition(ballRecordPosRot[i].speed);
    ball.setEulerAngles(ballRecordPosRot[i].angularSpeed);
    // Of three frames, i = 2 is the last. The velocities are set only here, because the earlier
    // frames place the ball directly.
    if (i + 1 == ballRecordPosRot.size()) {
        vx::Rigidbody& body = *vx::peer<Shoot>()._ball;
        body.setVelocity(ballRecordSpeed[i].speed);
        body.setAngularVelocity(ballRecordSpeed[i].angularSpeed);
        shouldReplay = false;
        _index = 0;
        endShownReplay();
    }
}

void ShootRecord::lateUpdate() {
    if (!shouldCapture) return;
    const vx::Transform& ball = vx::peer<Shoot>().transform();
    const vx::Rigidbody& body = *vx::peer<Shoot>()._ball;
    const vx::Vec3 position = ball.position();
    // Both lists get their entry in the same call, so an index valid in one is valid in the other.
    ballRecordPosRot.push_back({position, ball.eulerAngles()});
    ballRecordSpeed.push_back({body.velocity(), body.angularVelocity()});
    // The frame that reached the limit stays in the recording.
    if (position.z >= ballNearLimit && !fullRecord) shouldCapture = false;
}

void ShootRecord::endShownReplay() {
    if (!_replayShown) return;
    // Cleared before the event goes out, so a listener that leads back here does not trigger a
    // second false.
    _replayShown = false;
    EventReplay(false);
}
