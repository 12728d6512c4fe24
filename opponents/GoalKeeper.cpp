/*
 * Stands the keeper between ball and goal for each kick, then times and steers its dive. reset
 * places it and holds the dive back until Shoot's EventShoot arms it. From then on each physics
 * step turns the ball target into animator parameters and checks whether the dive must start,
 * until EventFinishShoot stops the work. update decides from the animation state which parameters
 * may still change, and the hand IK pulls towards the target during a save until the ball is
 * touched.
 */
#include "opponents/GoalKeeper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match/BallTarget.h"
#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeperClone.h"
#include "platform/anim/Animator.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace {
// These are the two state names doJump plays, so a renamed state has to change in both places.
bool isSaveState(const std::string& state) { return state == "save" || state == "save center"; }
}  // namespace

void GoalKeeper::awake() {
    share = this;
    _cachedTrans = &transform();
    _animator = gameObject().getComponent<vx::Animator>();
    if (_animator) _animator->addEventHandler("onAnimEnd_Idle", *this, [this] { onAnimEnd_Idle(); });
}

void GoalKeeper::start() {
    Shoot::EventShoot.add(this, &GoalKeeper::eventShootBegin);
    GoalDetermine::EventFinishShoot.add(this, &GoalKeeper::eventShootFinish);
    _ballTarget = &vx::peer<BallTarget>()._ballTarget->transform();
    _animatorSave = vx::peer<GoalKeeperClone>().gameObject().getComponent<vx::Animator>();
    _ball = &vx::peer<Shoot>().transform();
    _ballBody = vx::peer<Shoot>()._ball;
    // No shot is live yet, so fixedUpdate stays idle until the first EventShoot.
    _isShootEnd = true;
}

void GoalKeeper::onDestroy() {
    Shoot::EventShoot.remove(this, &GoalKeeper::eventShootBegin);
    GoalDetermine::EventFinishShoot.remove(this, &GoalKeeper::eventShootFinish);
    if (share == this) share = nullptr;
}

// ---- per turn ----

void GoalKeeper::reset() {
    // Works as a factor, not a count of touches: 1 while the ball is untouched, 0 after contact.
    // GetHitWeight multiplies by it, and the height parameter is fed only while it is 1.
    _isTouchedTheBall = 1;
    // Marked as already jumped so that no dive can start before eventShootBegin clears it.
    _isJumped = true;
    _animator->play("idle", 0, 0.0f);
    placeGK();
}

vx::Vec3 GoalKeeper::bisectorPlacement(const vx::Vec3& ball, const vx::Vec3& leftPost, const vx::Vec3& rightPost,
                                       float lineZ) {
    const vx::Vec2 b(ball.x, ball.z);
    const vx::Vec2 l(leftPost.x, leftPost.z);
    const vx::Vec2 r(rightPost.x, rightPost.z);
    const float toLeft = glm::length(l - b);
    const float toRight = glm::length(r - b);
    // P = (R + k L) / (1 + k) with k = |R - B| / |L - B|, multiplied through by |L - B| so that a
    // ball standing on a post divides by nothing.
    const float sum = toLeft + toRight;
    // Each post is weighted by the ball's distance to the other one, which puts P on the bisector
    // of the angle the goal makes at the ball. With posts at x -3 and 3 on z 0 and the ball at
    // (-3, -8), the distances are 8 and 10 and P is at x -0.33. For a lineZ of -1, t is 0.875 and
    // the keeper stands at about (-0.67, -1).
    const vx::Vec2 p = sum > 0.0f ? (r * toLeft + l * toRight) / sum : (l + r) * 0.5f;
    // A ball level with the goal line leaves the line through P parallel to it: stand at P.
    const float dz = p.y - b.y;
    // The clamp keeps the keeper on the segment from the ball to P, even when lineZ lies outside
    // it.
    const float t = std::fabs(dz) > 1e-6f ? vx::clamp01((lineZ - b.y) / dz) : 1.0f;
    const vx::Vec2 at = b + (p - b) * t;
    return {at.x, 0.0f, at.y};
}

std::string GoalKeeper::placementLine(const vx::Vec3& position) {
    // One decimal, and no "-0.0" for a value that rounds to zero.
    auto one = [](float v) {
        const float rounded = std::round(v * 10.0f) / 10.0f;
        // Negative zero compares equal to zero, so -0.04, which rounds to -0.0, is printed as 0.0.
        return rounded == 0.0f ? 0.0f : rounded;
    };
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", one(position.x), one(position.y), one(position.z));
    return text;
}

void GoalKeeper::placeGK() {
    const vx::Vec3 ball = vx::peer<Shoot>().transform().position();
    const vx::Vec3 left = vx::peer<GoalDetermine>()._poleLeft->transform().position();
    const vx::Vec3 right = vx::peer<GoalDetermine>()._poleRight->transform().position();
    const vx::Vec3 at = bisectorPlacement(ball, left, right, _goalKeeperZ);
    _cachedTrans->setPosition(at);
    if (vx::Log::wanted(vx::LogLevel::Info)) vx::Log::info("<color=#c3ff44>Place GK Pos = " + placementLine(at) + "</color>");
}

void GoalKeeper::eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
}

void GoalKeeper::eventShootFinish(bool /*isGoal*/, Area /*area*/) { _isShootEnd = true; }

void GoalKeeper::onAnimEnd_Idle() { reset(); }

void GoalKeeper::setUniform(Country country) {
    if (!_matGK) return;
    _matGK->setMainTexture(vx::Resources::load<vx::Texture>("Uniform/UniformFootball_" + std::string(countryName(country))));
}

// ---- every frame: which parameters the state lets through ----

void GoalKeeper::update() {
    const std::string& state = _animator->currentStateName(0);
    if (state == "idle" || state == "move left" || state == "move right") {
        updateParams = true;
        _updateDirection = true;
    } else if (isSaveState(state)) {
        updateParams = true;
        _updateDirection = false;
    } else {
        updateParams = false;
        _updateDirection = false;
    }
}

// ---- every physics step of a shot: read, feed, decide ----

void GoalKeeper::fixedUpdate() {
    if (_isShootEnd) return;
    if (isEvaluateTarget) evaluateTarget();
    updateParamToAnimator();
    if (!_isJumped) checkJump();
}

void GoalKeeper::evaluateTarget() {
    const vx::Vec3 target = _ballTarget->position();
    const float dx = target.x - _cachedTrans->position().x;
    _direction = (std::clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2.0f * _minDistance);
    _distance = (std::clamp(std::fabs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
    _height = (std::clamp(target.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::updateParamToAnimator() {
    if (!updateParams || _ballBody->position().z >= 0.0f) return;
    if (!_animator->enabled()) return;
    // The clone's animator gets the same values, since checkJump reads the length of the save from
    // it.
    for (vx::Animator* a : {_animator, _animatorSave}) {
        if (!a) continue;
        if (_updateDirection) a->setFloat("direction", _direction);
        a->setFloat("distance", _distance);
        if (_isTouchedTheBall == 1) a->setFloat("height", _height);
    }
}

// Starts the dive once the ball's remaining flight time, at its present z speed, is no longer than
// the scaled save length. With a length of 1 s and _delayFactor 0.5, a ball 11 m away at 25 m/s
// has 0.44 s left, so the dive starts 0.06 s late and that lag times _predictFactor becomes the
// start time. _isJumped limits this to one dive per arming.
void GoalKeeper::checkJump() {
    _jumpDuration = _animatorSave->currentStateLength(0) * _delayFactor;
    _speedBall = _ballBody->velocity().z;
    if (!(_speedBall > 0.0f)) return;
    _timeLeftForBallToReachEndPoint = (_ballTarget->position().z - _ballBody->position().z) / _speedBall;
    if (_timeLeftForBallToReachEndPoint < 0.0f) return;  // past the goal plane
    if (_timeLeftForBallToReachEndPoint > _jumpDuration) return;  // too early
    _isJumped = true;
    _startTime = (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
    doJump(_startTime);
}

void GoalKeeper::doJump(float startTime) {
    const std::string state = _distance < 0.1f ? "save center" : "save";
    EventDive.raise(state, startTime);
    _animator->play(state, 0, startTime);
}

// ---- hands ----

float GoalKeeper::GetHitWeight(const vx::AnimationCurve& curve) const {
    if (!isSaveState(_animator->currentStateName(0))) return 0.0f;
    const vx::Vec3 target = _ballTarget->position();
    if (target.y >= 2.5f) return 0.0f;
    return curve.evaluate(_animator->currentNormalizedTime(0)) * static_cast<float>(_isTouchedTheBall) *
           distanceWeight.evaluate(std::fabs(target.z - _ball->position().z));
}

void GoalKeeper::onAnimatorIK(int /*layer*/) {
    hitWeight = GetHitWeight(plavoFreeHitWeight);
    const vx::Vec3 target = _ballTarget->position();
    _animator->setIKPosition(vx::AvatarIKGoal::LeftHand, target);
    _animator->setIKPosition(vx::AvatarIKGoal::RightHand, target);
    // The factor of 2 gives both hands full weight at direction 0.5. At direction 1 the left hand
    // gets double and the right none, and at 0 the reverse.
    _animator->setIKPositionWeight(vx::AvatarIKGoal::LeftHand, 2.0f * _direction * hitWeight * _weight);
    _animator->setIKPositionWeight(vx::AvatarIKGoal::RightHand, 2.0f * (1.0f - _direction) * hitWeight * _weight);
}

// ---- ball contact ----

void GoalKeeper::onPartCollisionEnter(const vx::Collision& collision) {
    if (!isActiveAndEnabled()) return;
    if (collision.tag == "Ball") {
        const double step = vx::Runtime::current().time().fixedTime;
        // Several body parts can meet the ball in one physics step. They all see the same
        // fixedTime, so only the first is passed on and the exact comparison is enough.
        if (_lastPartContact == step) return;
        _lastPartContact = step;
    }
    onCollisionEnter(collision);
}

void GoalKeeper::onCollisionEnter(const vx::Collision& collision) {
    if (collision.tag != "Ball") return;
    _isTouchedTheBall = 0;
    // The touch is recorded at any time, but listeners hear of it only while the shot is
    // undecided.
    if (!_isShootEnd) EventBallHitGK.raise();
}
