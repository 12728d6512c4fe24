#pragma once

#include "match/Area.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {
class GameObject;
class Rigidbody;
}  // namespace vx

// During a shot keeps a marker where the ball's current line of flight crosses the goal plane; the
// goalkeeper aims at it.
class BallTarget : public vx::Component {
public:
    static inline BallTarget* share = nullptr;

    static constexpr float kMaxX = 5.0f;  // the marker's x stays in [-5, 5], m
    static constexpr float kMaxY = 3.0f;  // and its y in [0, 3], m

    vx::GameObject* _ball = nullptr;
    vx::Rigidbody* _ballRigidBody = nullptr;        // taken from _ball when the scene starts
    vx::GameObject* _ballTarget = nullptr;          // moved to the predicted crossing point
    vx::GameObject* _ballTargetPrevious = nullptr;  // moved to the ball every physics step
    vx::Vec3 _previousPos{0.0f};
    vx::GameObject* _endPoint = nullptr;  // the goal plane: through its position, normal = its up axis
    bool _isShoot = false;                // a shot is in the air and the marker moves

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void event_shoot() { _isShoot = true; }
    void shootFinish(bool isGoal, Area area);

    // Where the marker goes for a ball at p moving with v, for the plane through q with normal n.
    static vx::Vec3 markerPoint(const vx::Vec3& p, const vx::Vec3& v, const vx::Vec3& q, const vx::Vec3& n);
};
