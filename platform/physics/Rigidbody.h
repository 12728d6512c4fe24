#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {

struct PhysicsBody;

// Puts its object under the physics step: a dynamic body moved by gravity, contacts and its
// velocities, or a kinematic one that follows its object's transform every step (animated limbs).
// Its shape is the colliders on the same object. Velocities are in world space.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void setMass(float kg);
    float drag() const { return _drag; }
    void setDrag(float perSecond);
    float angularDrag() const { return _angularDrag; }
    void setAngularDrag(float perSecond);
    bool useGravity() const { return _useGravity; }
    void setUseGravity(bool use);
    bool isKinematic() const { return _isKinematic; }
    void setKinematic(bool kinematic);
    // Sweeps the body's path each step so that a fast body cannot pass through a thin one. Needs a
    // body of one collider centred on its object (the ball's sphere); Bullet cannot sweep a compound.
    bool continuousCollision() const { return _continuousCollision; }
    void setContinuousCollision(bool on);

    // A kinematic body reports the velocity of its last move; setting one is kept for when it turns dynamic.
    Vec3 velocity() const;  // m/s
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // rad/s about each world axis
    void setAngularVelocity(const Vec3& w);
    bool isSleeping() const;  // at rest and left out of the step until something touches or moves it

    // World pose of the body; a transform moved by other code is taken first.
    Vec3 position() const;
    Quat rotation() const;
    // Places the body and its object at once, keeping the velocities.
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    // A kinematic body travels there during the next step, pushing what is in its way; any other
    // body is placed there at once.
    void movePosition(const Vec3& world);
    void moveRotation(const Quat& world);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    void changed();
    bool moves() const;  // in the world as a dynamic or kinematic body
    void applyDamping();
    void applyContinuousCollision();

    float _mass = 1.0f;          // kg
    float _drag = 0.0f;          // 1/s: with no other force the speed falls as exp(-drag * t)
    float _angularDrag = 0.05f;  // 1/s, the same for the spin
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _continuousCollision = false;
    Vec3 _velocity{0.0f};  // kept while the body is out of the world
    Vec3 _angularVelocity{0.0f};
    PhysicsBody* _body = nullptr;  // set while the rigid body is in the world
};

}  // namespace vx
