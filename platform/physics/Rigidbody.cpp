/*
 * Keeps the settings and velocities of a body in fields that outlive its time in the physics
 * world, and forwards them to the Bullet body while there is one. Mass and the kinematic switch
 * only mark the shared PhysicsBody dirty, while damping, gravity, sweep settings and velocities go
 * straight to Bullet. Pose calls go through PhysicsBody, so the object's transform and the body
 * agree, and fall back to the transform when there is no body.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/detail/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace vx {

namespace {
// Bullet scales a velocity by (1 - damping)^dt each step; this damping gives exp(-drag * dt).
btScalar dampingFor(float drag) { return drag > 0.0f ? btScalar(1.0f - std::exp(-drag)) : btScalar(0.0f); }
}  // namespace

Rigidbody::~Rigidbody() { Rigidbody::onDisable(); }

void Rigidbody::changed() {
    // With no body there is nothing to mark; the fields already hold the new values.
    if (_body) _body->dirty = true;
}

void Rigidbody::setMass(float kg) {
    // Bullet treats zero mass as immovable, so the mass stays above zero.
    _mass = std::max(kg, 1e-6f);
    changed();
}

void Rigidbody::setDrag(float perSecond) {
    _drag = std::max(perSecond, 0.0f);
    applyDamping();
}

void Rigidbody::setAngularDrag(float perSecond) {
    _angularDrag = std::max(perSecond, 0.0f);
    applyDamping();
}

void Rigidbody::applyDamping() {
    // A drag of 1 gives a damping of about 0.632, leaving about 37% of the speed after one second.
    if (_body && _body->body) _body->body->setDamping(dampingFor(_drag), dampingFor(_angularDrag));
}

void Rigidbody::setUseGravity(bool use) {
    _useGravity = use;
    if (_body && _body->body && _body->dynamic) {
        _body->body->setGravity(use ? _body->world->getGravity() : btVector3(0, 0, 0));
        // A sleeping body is not integrated, so without waking it the new gravity would show no
        // effect.
        _body->body->activate(true);
    }
}

void Rigidbody::setKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    changed();
}

void Rigidbody::setContinuousCollision(bool on) {
    _continuousCollision = on;
    applyContinuousCollision();
}

void Rigidbody::applyContinuousCollision() {
    if (!_body || !_body->body) return;
    btRigidBody& b = *_body->body;
    const btCollisionShape* shape = b.getCollisionShape();
    // Zero for both values turns Bullet's sweep off; a compound shape is not convex and ends here
    // too.
    if (!_continuousCollision || !shape->isConvex()) {
        b.setCcdMotionThreshold(0);
        b.setCcdSweptSphereRadius(0);
        return;
    }
    // The sweep starts once a step moves the body by half its thinnest half extent; the swept sphere
    // stays a little inside the shape so that a surface the body rests on does not catch it.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    // A sphere of radius 0.5 gives 0.5 here, so a threshold of 0.25 and a swept radius of 0.45.
    const btScalar inner = std::min({half.x(), half.y(), half.z()});
    b.setCcdMotionThreshold(inner * btScalar(0.5));
    b.setCcdSweptSphereRadius(inner * btScalar(0.9));
}

Vec3 Rigidbody::velocity() const {
    if (!moves()) return _velocity;
    _body->settleVelocity();
    return toVx(_body->body->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vec3& v) {
    // Stored even without a dynamic body, since only a dynamic one takes it now.
    _velocity = v;
    if (_body && _body->body && _body->dynamic) {
        _body->body->setLinearVelocity(toBullet(v));
        _body->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (!moves()) return _angularVelocity;
    _body->settleVelocity();
    return toVx(_body->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    _angularVelocity = w;
    if (_body && _body->body && _body->dynamic) {
        _body->body->setAngularVelocity(toBullet(w));
        _body->body->activate(true);
    }
}

bool Rigidbody::moves() const { return _body && _body->body && (_body->dynamic || _body->kinematic); }

bool Rigidbody::isSleeping() const { return _body && _body->body && _body->dynamic && !_body->body->isActive(); }

Vec3 Rigidbody::position() const {
    if (!_body || !_body->body) return transform().position();
    // Takes in a pending transform change first, so this getter can move the Bullet body.
    _body->pushTransform(true);
    return toVx(_body->body->getWorldTransform().getOrigin());
}

Quat Rigidbody::rotation() const {
    if (!_body || !_body->body) return transform().rotation();
    _body->pushTransform(true);
    return toVx(_body->body->getWorldTransform().getRotation());
}

void Rigidbody::setPosition(const Vec3& world) {
    if (_body && _body->body)
        _body->teleport(world, rotation());
    else
        transform().setPosition(world);
}

void Rigidbody::setRotation(const Quat& world) {
    if (_body && _body->body)
        _body->teleport(position(), world);
    else
        transform().setRotation(world);
}

void Rigidbody::movePosition(const Vec3& world) {
    if (_isKinematic)
        transform().setPosition(world);
    else
        setPosition(world);
}

void Rigidbody::moveRotation(const Quat& world) {
    if (_isKinematic)
        transform().setRotation(world);
    else
        setRotation(world);
}

void Rigidbody::onEnable() { Runtime::current().system<PhysicsWorld>().attach(*this); }

void Rigidbody::onDisable() {
    if (!_body) return;
    // Both velocities must be read before the pointer is cleared, because the getters then return
    // the stored fields.
    _velocity = velocity();
    _angularVelocity = angularVelocity();
    _body->rigidbody = nullptr;
    _body->dirty = true;
    _body = nullptr;
}

}  // namespace vx
