#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/physics/RaycastHit.h"

namespace vx {

class Collider;
class Rigidbody;

// The Bullet world of the scene, stepped once per runtime physics step. A step: bodies take their
// objects' moved transforms (kinematic ones are carried there), one Bullet step of exactly the
// fixed step, dynamic bodies write their poses back, then "collision enter" goes to every enabled
// component of both objects of each pair that started touching. Bodies added, changed or removed
// during that dispatch take effect after it.
class PhysicsWorld : public RuntimeSystem {
public:
    static constexpr SystemOrder kOrder = SystemOrder::Physics;

    // Contact distances, m. Continuous collision adds contacts ahead of the ball, and a rolling ball
    // hovers around zero; so a pair starts touching within kEnterDistance and stays touching while
    // any point is within kStayDistance.
    static constexpr float kEnterDistance = 0.005f;
    static constexpr float kStayDistance = 0.02f;

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;

    Vec3 gravity() const;  // m/s², -9.81 on y
    void setGravity(const Vec3& g);

    // The nearest collider along the ray within maxDistance, leaving out those that ignore ray tests.
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

    int bodyCount() const;  // bodies in the Bullet world now

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void attach(Collider& collider);
    void attach(Rigidbody& rigidbody);

    std::unique_ptr<Impl> _impl;
};

}  // namespace vx
