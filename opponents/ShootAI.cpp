/*
 * Builds the computer's kick as a list of points and steers the ball past them by rewriting its
 * velocity. shoot() draws the end point, heights and bend at random within the limits ShootAIPath
 * gives, stores the path goal end first and sets the index to the ball end. update() then runs
 * guide(), which counts the index down as the ball passes the points and ends the guidance after
 * the last. The goal line lies at z = 0 and the ball starts at negative z, so z grows during the
 * flight.
 */
#include "opponents/ShootAI.h"

#include <cmath>
#include <limits>

#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/MyMultiSelection.h"
#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

using vx::Vec3;

// On the scale curveLimits uses, the keys stand for depths of 16.5, 24.25 and 32 m, leaving 0.1,
// 0.3 and all of the bend.
vx::AnimationCurve ShootAI::defaultCurve() {
    return vx::AnimationCurve::smooth({{0.0f, 0.1f}, {0.5f, 0.3f}, {1.0f, 1.0f}});
}

namespace {
// The longest guidance path: Q and every sample of the curve but the ball's own.
constexpr std::size_t kLongestPath = ShootAIPath::kSlices + 2;
}  // namespace

void ShootAI::awake() {
    Shoot::awake();
    shareAI = this;
    _ballPath.clear();
    for (std::vector<Vec3>* path : {&_ballPath, &_debugPath, &_createdPath}) path->reserve(kLongestPath);
    _shootDirection = SDirection::Both;
}

void ShootAI::start() {
    Shoot::start();
    _isShootByAI = false;
    _multiSelection = gameObject().getComponent<MyMultiSelection>();
    _multiSelection->_gos.clear();
    _multiSelection->_gos.reserve(kLongestPath);
    // Made now, hidden, so that no kick makes scene objects.
    while (_markers.size() < kLongestPath) {
        vx::GameObject& marker = vx::GameObject::create("Path Point");
        marker.setActive(false);
        _markers.push_back(&marker);
    }
}

void ShootAI::onDestroy() {
    Shoot::onDestroy();
    if (shareAI == this) shareAI = nullptr;
}

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }

void ShootAI::shoot(SDirection shootDirection, float curveLevel, float difficulty) {
    EventShoot();
    _isShootByAI = true;
    // Copied, because createPath returns a reference to _createdPath, which its next call
    // overwrites, while guide() needs these points for the whole flight.
    _ballPath = createPath(shootDirection, curveLevel, difficulty, _cachedTrans->position());
    _index = static_cast<int>(_ballPath.size()) - 1;
    placeMarkers();
}

void ShootAI::placeMarkers() {
    _multiSelection->count = static_cast<int>(_ballPath.size());
    while (_markers.size() < _ballPath.size()) _markers.push_back(&vx::GameObject::create("Path Point"));
    _multiSelection->_gos.clear();
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        vx::GameObject& marker = *_markers[i];
        const bool used = i < _ballPath.size();
        marker.setActive(used);
        if (!used) continue;
        marker.transform().setPosition(_ballPath[i]);
        _multiSelection->_gos.push_back(&marker);
    }
}

const std::vector<Vec3>& ShootAI::createPath(SDirection direction, float curveLevel, float difficulty, const Vec3& b) {
    const float d = glm::length(vx::Vec2(std::fabs(b.x), std::fabs(b.z)));
    if (direction == SDirection::Both)
        direction = vx::Random::range(0, 2) == 1 ? SDirection::Right : SDirection::Left;
    else if (direction != SDirection::Right)
        direction = SDirection::Left;

    const DataShootAI row = ShootAIPath::heightsAt(dataShootAI, d);
    // Drawn before the end height, whose range depends on it.
    float yMid = vx::Random::range(row._yMid_Min, row._yMid_Max);
    const vx::Vec2 yEndRange = ShootAIPath::endHeightRange(row, yMid);
    float yEnd = vx::Random::range(yEndRange.x, yEndRange.y);

    const vx::Vec2 xRange = ShootAIPath::endXRange(direction, difficulty);
    const float xEnd = vx::Random::range(xRange.x, xRange.y);

    const vx::Vec2 limits = ShootAIPath::curveLimits(b.z, xEnd, _animationCurve);
    _maxLeft = limits.x;
    _maxRight = limits.y;
    const vx::Vec2 leftRange = ShootAIPath::leftOffsetRange(_maxLeft, curveLevel);
    const vx::Vec2 rightRange = ShootAIPath::rightOffsetRange(_maxRight, curveLevel);
    const float left = vx::Random::range(leftRange.x, leftRange.y);
    const float right = vx::Random::range(rightRange.x, rightRange.y);
    // A draw of 0 or 1 picks the side of the bend, independent of the side aimed at.
    const float offset = vx::Random::range(0, 2) == 0 ? left : right;
    EventChangeCurveRange(offset);

    float zMid = ShootAIPath::middleDepth(b.z);
    // With no wall to clear, any height of the goal mouth will do.
    if (Wall::share && !Wall::share->IsWall()) {
        yEnd = vx::Random::range(0.145f, 2.8f);
        yMid = vx::Random::range(0.145f, 4.3f);
        zMid = b.z / 2.0f;
    }

    // For b.x = 4, xEnd = -2 and offset 1.5 the middle point's x is 1 + 1.5 = 2.5. The order E, M,
    // b makes the samples run from the goal to the ball.
    const ShootAIPath::Points points = {Vec3(xEnd, yEnd, 0.0f), Vec3((b.x + xEnd) / 2.0f + offset, yMid, zMid), b};
    const Vec3 q = ShootAIPath::findPointInPathAtZ(easeType, points, ShootAIPath::kSlices, ShootAIPath::kHandOverZ);
    ShootAIPath::sample(easeType, points, ShootAIPath::kSlices, _debugPath);
    ShootAIPath::trim(_debugPath, q, _ballControlLimit, _createdPath);
    return _createdPath;
}

void ShootAI::update() {
    // A scene without the keeper's sideways control has the computer in goal.
    const GoalKeeperHorizontalFly* keeper = GoalKeeperHorizontalFly::share;
    if ((!keeper || keeper->IsAIControl()) && willBeShootByUser) {
        Shoot::update();
        return;
    }
    if (_isShooting && _isShootByAI) guide();
}

void ShootAI::guide() {
    const Vec3 ball = _cachedTrans->position();
    while (_index > 0 && ball.z > _ballPath[_index].z) --_index;
    // The loop stops at index 0, so a ball still beyond that point has passed the whole path; the
    // index then goes to -1.
    if (_index < 0 || ball.z > _ballPath[_index].z) {
        // Past Q: from here on only physics moves the ball.
        --_index;
        _isShootByAI = false;
        return;
    }
    const Vec3 target = _ballPath[_index];
    // Both points go into the parent's frame, because _zVelocity is the speed along that frame's z
    // axis.
    const Vec3 p = _ballParent->inverseTransformPoint(target);
    const Vec3 dir = glm::normalize(p - _ballParent->inverseTransformPoint(ball));
    const float ax = std::atan2(dir.x, dir.z);
    const float ay = std::atan2(dir.y, dir.z);
    // tan(atan2(y, z)) is the slope y / z: a point 1 m up and 10 m ahead at _zVelocity 20 asks for
    // 2 m/s upward.
    yVelocityTarget = _zVelocity * std::tan(ay);
    const float sideways = _zVelocity * std::tan(ax);

    const Vec3 world = _ball->velocity();
    // At rest (the first frame after the kick) the point is never reached: full correction.
    _remainTimeToNextPointZ =
        world.z > 0.0f ? std::fabs(target.z - ball.z) / world.z : std::numeric_limits<float>::infinity();
    // The seconds left serve as the blend weight: at 0.25 s a quarter of the gap is closed, so 2
    // m/s sideways with 6 wanted becomes 3. From 1 s on, the wanted speed is taken whole. Close to
    // a point the slopes can grow steep, and the small weight keeps them from jerking the ball.
    const float t = vx::clamp01(_remainTimeToNextPointZ);
    const Vec3 v = _ballParent->inverseTransformDirection(world);
    _ball->setVelocity(
        _ballParent->transformDirection({vx::lerp(v.x, sideways, t), vx::lerp(v.y, yVelocityTarget, t), _zVelocity}));
}
