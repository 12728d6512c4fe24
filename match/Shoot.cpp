/*
 * Turns a pointer drag into a kick and then into steering of the flying ball. A long enough upward
 * drag that points past the ball starts the shot, and later movement bends it until the ball comes
 * near the goal. Meanwhile update() holds the forward speed, until a collision or the shot's
 * decision clears _isShooting. reset(x, z) prepares the next turn and yaws the ball's parent
 * toward the world origin, so velocities are worked out in the parent's frame, where z points at
 * the goal.
 */
#include "match/Shoot.h"

#include <cstdio>
#include <cmath>

#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/UiSystem.h"
#include "presentation/CameraManager.h"

namespace {

// A number as the log shows it: up to seven significant digits, the usual text of a float.
std::string numberText(float v) {
    // %.7g is what std::to_chars gives at seven digits in general form, and every C++ library has it.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::string currentOrientation() { return vx::Screen::isPortrait() ? "Portrait" : "Landscape"; }

// A press that began on a button, slider or panel belongs to the on-screen controls, not to the shot.
bool pressOnWidgets() {
    vx::UiSystem* ui = vx::Runtime::current().findSystem<vx::UiSystem>();
    return ui && ui->consumedPointer();
}

}  // namespace

void Shoot::awake() {
    share = this;
    _cachedTrans = &transform();
    _isShooting = true;
    _ballParent = transform().parent();
    _distanceMaxZ = 30.0f;
    _distanceMinX = -15.0f;
    _distanceMaxX = 15.0f;
}

void Shoot::start() {
    _mainCam = vx::peer<CameraManager>()._cameraMainComponent;
    // All physics of the match runs at 125 steps per second.
    vx::Time::setMaximumDeltaTime(0.2f);
    vx::Time::setFixedDeltaTime(0.008f);
    orientation = currentOrientation();
    calculateFactors();
    vx::peer<CameraManager>().chooseMainDistance();
    EventChangeBallLimit(_ballControlLimit);
    reset();
    // The cameras (and the goalkeeper) place themselves relative to the new spot.
    vx::peer<CameraManager>().reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    GoalDetermine::EventFinishShoot.add(this, &Shoot::goalEvent);
}

void Shoot::onDestroy() {
    GoalDetermine::EventFinishShoot.remove(this, &Shoot::goalEvent);
    if (share == this) share = nullptr;
}

void Shoot::calculateFactors() {
    screenHeight = static_cast<float>(vx::Screen::height());
    screenWidth = static_cast<float>(vx::Screen::width());
    // Dividing by the screen size makes a drag count by its share of the screen, whatever the
    // resolution. The shortest swipe scales likewise: 100 pixels at a height of 960, 200 at 1920.
    factorLeftRight = factorLeftRightConstant / screenWidth;
    factorUp = factorUpConstant / screenHeight;
    factorDown = factorDownConstant / screenHeight;
    minDistance = screenHeight * 100.0f / 960.0f;
    vx::Log::info("Orientation : " + orientation + "\t Screen height = " + numberText(screenHeight) +
                  "\t Screen width = " + numberText(screenWidth) + "\t factorUp = " + numberText(factorUp) +
                  "\t factorDown = " + numberText(factorDown) + "\t factorLeftRight = " + numberText(factorLeftRight) +
                  "\t minDistance = " + numberText(minDistance));
}

void Shoot::lateUpdate() {
    // Only the height is compared: a rotated device changes it, a narrower window alone does not.
    if (screenHeight != static_cast<float>(vx::Screen::height())) {
        orientation = currentOrientation();
        calculateFactors();
        vx::peer<CameraManager>().chooseMainDistance();
        vx::peer<CameraManager>().reset();
    }
}

void Shoot::update() {
    // Once the shot is over, both input and the forward drive stay off until reset() sets the flag
    // again.
    if (!_isShooting) return;
    if (_enableTouch && !_isInTutorial && !pressOnWidgets()) {
        const vx::Vec2 p = vx::Input::mousePosition();
        const vx::Vec3 pos(p.x, p.y, 0.0f);
        // Press is tested before hold, so a frame that reports both still records a fresh starting
        // point.
        if (vx::Input::getMouseButtonDown())
            mouseBegin(pos);
        else if (vx::Input::getMouseButton())
            mouseMove(pos);
        else if (vx::Input::getMouseButtonUp())
            mouseEnd();
    }
    if (_isShoot) {
        // Only the component toward the goal is overwritten; sideways and vertical speed keep what
        // steering and physics gave them.
        vx::Vec3 v = _ballParent->inverseTransformDirection(_ball->velocity());
        v.z = _zVelocity;
        _ball->setVelocity(_ballParent->transformDirection(v));
    }
}

void Shoot::fixedUpdate() {
    const vx::Vec3 p = _cachedTrans->position();
    _ballShadow->transform().setPosition({p.x, 0.015f, p.z});
}

void Shoot::onCollisionEnter(const vx::Collision& collision) {
    const std::string& tag = collision.tag;
    // These contacts end the forward drive; otherwise update() would push the ball on at full
    // speed in the next frame. The net also takes two thirds of the speed, so 24 m/s becomes 8.
    if (tag == "Player" || tag == "Obstacle" || tag == "Net" || tag == "Wall") {
        _isShooting = false;
        if (tag == "Net") _ball->setVelocity(_ball->velocity() / 3.0f);
    }
    EventOnCollisionEnter(collision);
}

void Shoot::goalEvent(bool /*isGoal*/, Area /*area*/) {
    _isShooting = false;
    _canControlBall = false;
}

void Shoot::mouseBegin(const vx::Vec3& pos) { beginPos = _prePos = _curPos = pos; }

void Shoot::mouseEnd() {
    if (_isShoot) return;
    const vx::Vec3 swipe = _curPos - beginPos;
    // Reached with no kick made: the swipe was long enough and upward, but its ray hit nothing or
    // stayed on the ball.
    if (swipe.y > 0.0f && glm::length(swipe) >= minDistance) EventSwipeBelowGoal();
}

void Shoot::mouseMove(const vx::Vec3& pos) {
    const vx::Vec3 moved = pos - _curPos;
    if (glm::dot(moved, moved) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    const vx::Vec3 swipe = _curPos - beginPos;

    if (!_isShoot) {
        if (swipe.y <= 0.0f) return;
        if (glm::length(swipe) < minDistance) return;
        if (!vx::Physics::raycast(_mainCam->screenPointToRay({_curPos.x, _curPos.y}), 100.0f, _hit)) return;
        if (_hit.gameObject && _hit.gameObject->compareTag("Ball")) return;  // the finger is still on the ball

        _isShoot = true;
        vx::Vec3 aim = _hit.point;
        aim.y = 0.0f;
        // The aim point is dropped to the ground and taken in the ball's frame, which reset() has
        // turned toward the goal.
        const float sideways = sidewaysSpeed(_cachedTrans->inverseTransformPoint(aim), _zVelocity);
        _ball->setVelocity(_ballParent->transformDirection({sideways, swipe.y * factorUp, _zVelocity}));
        _ball->setAngularVelocity({0.0f, sideways, 0.0f});
        // Raised after the velocities are set, so handlers already find the ball moving.
        EventShoot();
        return;
    }

    if (!_canControlBall) return;
    // Steering ends for the rest of the turn once the ball is within the limit of z = 0; only
    // reset() allows it again.
    if (_cachedTrans->position().z >= -_ballControlLimit) {
        _canControlBall = false;
        return;
    }
    const vx::Vec3 step = _curPos - _prePos;
    vx::Vec3 v = _ballParent->inverseTransformDirection(_ball->velocity());
    v.x += step.x * factorLeftRight * factorLeftRightMultiply;
    v.y += step.y > 0.0f ? step.y * factorUp : step.y * factorDown;
    _ball->setVelocity(_ballParent->transformDirection(v));
    vx::Vec3 w = _ball->angularVelocity();
    w.y += step.x * factorLeftRight;
    _ball->setAngularVelocity(w);
}

float Shoot::sidewaysSpeed(const vx::Vec3& aimLocal, float zVelocity) {
    // Comes down to zVelocity * x / z: an aim 5 m sideways and 20 m ahead at 24 m/s gives 6 m/s.
    // The aim must not coincide with the ball, as a zero vector cannot be normalized.
    const vx::Vec3 d = glm::normalize(aimLocal);
    const float theta = 90.0f - std::atan2(d.z, d.x) * 57.29578f;
    return zVelocity * std::tan(theta * 0.017453292f);
}

float Shoot::yawTowardGoal(float x, float z) {
    // Measured from the z axis: a ball at (0, -20) gives 0 degrees, one at (10, -10) gives -45.
    const vx::Vec3 n = glm::normalize(vx::Vec3(-x, 0.0f, -z));
    return 90.0f - std::atan2(n.z, n.x) * 57.29578f;
}

float Shoot::speedForDistance(float distance) const {
    // Speed grows linearly with distance and is clamped at both ends; the two distance limits must
    // differ.
    const float t = (distance - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ);
    return _speedMin + (_speedMax - _speedMin) * vx::clamp01(t);
}

void Shoot::reset() {
    const float x = vx::Random::range(_distanceMinX, _distanceMaxX);
    const float z = vx::Random::range(_distanceMinZ, _distanceMaxZ);
    // The drawn distance is negated because the ball starts on the negative z side of the goal.
    reset(-x, -z);
}

void Shoot::reset(float x, float z) {
    if (vx::Log::wanted(vx::LogLevel::Info))
        vx::Log::info("<color=#c3ff55>Reset Ball Pos, x = " + numberText(x) + ", z = " + numberText(z) + "</color>");
    // The trail stays off for a moment so it never draws a streak from the old spot to the new one.
    _effect->setTime(0.0f);
    invoke("enableEffect", 0.1f, [this] { enableEffect(); });
    _ballPostitionX = x;
    EventChangeBallX(x);
    _ballPostitionZ = z;
    EventChangeBallZ(z);
    _isShoot = false;
    _isShooting = true;
    _canControlBall = true;

    _ball->setVelocity(vx::Vec3(0.0f));
    _ball->setAngularVelocity(vx::Vec3(0.0f));
    _cachedTrans->setLocalRotation(vx::Quat(1, 0, 0, 0));
    // The parent turns before the ball is placed, since turning it afterwards would swing the ball
    // off its spot; the rotation copied below includes this yaw.
    _ballParent->setLocalEulerAngles({0.0f, yawTowardGoal(x, z), 0.0f});
    _ball->setPosition({x, 0.16f, z});
    _ball->setRotation(_cachedTrans->rotation());

    vx::Transform& target = _ballTarget->transform();
    vx::Vec3 t = target.position();
    t.x = 0.0f;
    target.setPosition(t);

    // Fixed here for the whole shot: the kick uses it and update() restores it every frame.
    _zVelocity = speedForDistance(std::fabs(_cachedTrans->localPosition().z));
    EventChangeSpeedZ(_zVelocity);
    // Comes last, so handlers see the finished turn setup.
    EventDidPrepareNewTurn();
}

vx::Vec3 Shoot::ballPosition() const { return transform().position(); }

vx::Vec3 Shoot::ballVelocity() const { return _ball ? _ball->velocity() : vx::Vec3(0.0f); }

void Shoot::enableEffect() { _effect->setTime(1.0f); }

void Shoot::disableTouch() { startRoutine(disableTouchAtEndOfFrame()); }

vx::Routine Shoot::disableTouchAtEndOfFrame() {
    // Touch input stays on through the current frame and goes off only at its end.
    co_await vx::endOfFrame();
    _enableTouch = false;
}
