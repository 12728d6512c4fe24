/*
 * Keeps four parallel lists, one entry per captured frame, next to the recording made by the
 * keeper's animator. A kick empties the lists and starts both recordings, lateUpdate() fills the
 * lists, and the preparation of the next turn stops both. Replay() then walks the same lists with
 * _index while _timer drives the animator, and StopReplay() hands the keeper back to its own
 * control.
 */
#include "presentation/GoalKeeperRecord.h"

#include <cstdio>
#include <string>

#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperRootMotion.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace {

// The usual text of a float, up to seven significant digits.
std::string numberText(float v) {
    // %.7g is what std::to_chars gives at seven digits in general form, and every C++ library has it.
    char buf[32];
    // Seven digits with sign, point and exponent, such as -1.234567e-38, take 13 characters, so 32
    // bytes hold any float and the closing null.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// Thirty seconds at 60 fps, as the animator's own recording: a shot records without growing the
// lists, even one slowed down by the slow motion.
constexpr std::size_t kReservedFrames = 1800;

}  // namespace

void GoalKeeperRecord::awake() {
    share = this;
    positionGK.reserve(kReservedFrames);
    boneLeftRecord.reserve(kReservedFrames);
    boneRightRecord.reserve(kReservedFrames);
    _deltaTimeRecord.reserve(kReservedFrames);
}

void GoalKeeperRecord::start() {
    Shoot::EventDidPrepareNewTurn.add(this, &GoalKeeperRecord::OnPreparedNextTurn);
    Shoot::EventShoot.add(this, &GoalKeeperRecord::OnShoot);
    GoalKeeper& keeper = vx::peer<GoalKeeper>();
    _animatorGK = keeper.gameObject().getComponent<vx::Animator>();
    _animatorGK->reserveRecording(0);  // the recording of every kick, from the first
    _transGK = &keeper.transform();
    armLeft = keeper.armLeft;
    armRight = keeper.armRight;
}

void GoalKeeperRecord::onDestroy() {
    Shoot::EventDidPrepareNewTurn.remove(this, &GoalKeeperRecord::OnPreparedNextTurn);
    Shoot::EventShoot.remove(this, &GoalKeeperRecord::OnShoot);
    if (share == this) share = nullptr;
}

void GoalKeeperRecord::OnShoot() {
    shouldCapture = true;
    // clear() keeps the capacity reserved in awake(), so a new shot reuses the same memory.
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    _animatorGK->startRecording(0);
    if (vx::Log::wanted(vx::LogLevel::Info)) vx::Log::info("Start Record time : " + numberText(_animatorGK->recorderStartTime()));
}

void GoalKeeperRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    _animatorGK->stopRecording();
    if (vx::Log::wanted(vx::LogLevel::Info)) vx::Log::info("End Record time : " + numberText(_animatorGK->recorderStopTime()));
    // Runs even when no replay was shown, so each prepared turn also restarts the animator through
    // resetAnimator().
    StopReplay();
}

void GoalKeeperRecord::lateUpdate() {
    if (shouldCapture) record();
    if (shouldReplay) replayStep();
}

void GoalKeeperRecord::record() {
    // All four lists grow together; replayStep() relies on this when it reads one frame from them
    // with a single index.
    positionGK.push_back(_transGK->position());
    boneLeftRecord.emplace_back(armLeft);
    boneRightRecord.emplace_back(armRight);
    _deltaTimeRecord.push_back(vx::Time::deltaTime());
}

void GoalKeeperRecord::Replay() {
    // Nothing else may move the keeper while it is played back.
    vx::peer<GoalKeeper>().setEnabled(false);
    if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->holdForReplay(true);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setEnabled(false);
    _animatorGK->startPlayback();
    shouldReplay = true;
    _timer = 0.0f;
    _index = 0;
}

void GoalKeeperRecord::replayStep() {
    // The time is applied before it is advanced, so the first step shows time 0. With recorded
    // frame times of 0.016 and 0.020 s, the first three steps show 0, 0.016 and 0.036 s.
    _animatorGK->setPlaybackTime(_timer);
    const std::size_t i = static_cast<std::size_t>(_index);
    // Past the end of a list, that part of the keeper is left as it is.
    if (i < positionGK.size()) _transGK->setPosition(positionGK[i]);
    if (i < boneLeftRecord.size()) ApplyBoneRecordedData(armLeft, boneLeftRecord[i]);
    if (i < boneRightRecord.size()) ApplyBoneRecordedData(armRight, boneRightRecord[i]);
    if (i < _deltaTimeRecord.size()) _timer += _deltaTimeRecord[i];
    _index = static_cast<int>(i) + 1;
    // The animator's recording, not the lists, bounds the replay.
    const float stopTime = _animatorGK->recorderStopTime();
    if (_timer >= stopTime) {
        _timer = stopTime;
        StopReplay();
    }
}

void GoalKeeperRecord::StopReplay() {
    _animatorGK->stopPlayback();
    shouldReplay = false;
    // Undoes the three switches made in Replay(); all of them must be restored here, since this is
    // also where a finished replay ends.
    vx::peer<GoalKeeper>().setEnabled(true);
    if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->holdForReplay(false);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setEnabled(true);
    startRoutine(resetAnimator());
}

// The two waits put the switch-off and the switch-on at the ends of two successive frames, so the
// animator stays off in between instead of being toggled within one frame.
vx::Routine GoalKeeperRecord::resetAnimator() {
    co_await vx::endOfFrame();
    _animatorGK->setEnabled(false);
    co_await vx::endOfFrame();
    _animatorGK->setEnabled(true);
}

void GoalKeeperRecord::ApplyBoneRecordedData(const ArmSystem& arm, const BoneData& data) {
    // The arm is const, but its bones are pointers, so this turns the keeper's real bones. The
    // rotations are local: each bone also follows its parent's turn.
    arm.bone1->setLocalRotation(data.bone1.rot);
    arm.bone2->setLocalRotation(data.bone2.rot);
    arm.bone3->setLocalRotation(data.bone3.rot);
}
