/*
 * From the shot event to the finish event, each physics step extends the ball's velocity as a
 * straight line to the goal plane and moves the marker there. Gravity and spin are not predicted;
 * the marker corrects itself as the velocity changes. Outside a shot both markers stay where they
 * were.
 */
#include "match/BallTarget.h"

#include <algorithm>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

void BallTarget::awake() { share = this; }

void BallTarget::start() {
    _ballRigidBody = _ball->getComponent<vx::Rigidbody>();
    Shoot::EventShoot.add(this, &BallTarget::event_shoot);
    GoalDetermine::EventFinishShoot.add(this, &BallTarget::shootFinish);
}

void BallTarget::onDestroy() {
    Shoot::EventShoot.remove(this, &BallTarget::event_shoot);
    GoalDetermine::EventFinishShoot.remove(this, &BallTarget::shootFinish);
    // A newer instance may have taken over the shared pointer, so it is cleared only if it is
    // still this one.
    if (share == this) share = nullptr;
}

void BallTarget::shootFinish(bool /*isGoal*/, Area /*area*/) { _isShoot = false; }

vx::Vec3 BallTarget::markerPoint(const vx::Vec3& p, const vx::Vec3& v, const vx::Vec3& q, const vx::Vec3& n) {
    // Below about 0.03 m/s there is no useful direction, and the marker goes to the world origin.
    if (glm::dot(v, v) <= 0.001f) return vx::Vec3(0.0f);
    const vx::Vec3 d = glm::normalize(v);
    const float dn = glm::dot(d, n);
    // Flight parallel to the plane never crosses it and would divide by zero. The ball's own x and
    // y are used, without the limits below.
    if (dn == 0.0f) return {p.x, p.y, q.z};
    // A crossing behind the ball is used as well.
    vx::Vec3 m = p + d * (glm::dot(q - p, n) / dn);
    // A ball at (0, 0, -10) moving (3, 1, 5) meets the plane z = 0 at (6, 2, 0); x is then held to
    // 5.
    m.x = std::clamp(m.x, -kMaxX, kMaxX);
    m.y = std::clamp(m.y, 0.0f, kMaxY);
    return m;
}

void BallTarget::fixedUpdate() {
    if (!_isShoot) return;
    const vx::Transform& plane = _endPoint->transform();
    const vx::Vec3 p = _ballRigidBody->position();
    _ballTarget->transform().setPosition(markerPoint(p, _ballRigidBody->velocity(), plane.position(), plane.up()));
    _previousPos = p;
    _ballTargetPrevious->transform().setPosition(p);
}
