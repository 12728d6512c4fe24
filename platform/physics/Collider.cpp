/*
 * Ties a collider to the body its object has in the physics world. Enabling attaches it, disabling
 * unlinks it, and a changed value only marks the body dirty, so the world rebuilds it later.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/detail/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace vx {

// Unlinks again at destruction, so the body's list never holds a dead collider; after an earlier
// onDisable the null body makes this do nothing.
Collider::~Collider() { Collider::onDisable(); }

void Collider::setCenter(const Vec3& local) {
    _center = local;
    changed();
}

void Collider::setMaterial(const PhysicMaterial& material) {
    _material = material;
    changed();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponent<Rigidbody>(); }

void Collider::onEnable() { Runtime::current().system<PhysicsWorld>().attach(*this); }

void Collider::onDisable() {
    if (!_body) return;
    std::erase(_body->colliders, this);
    _body->markDirty();
    _body = nullptr;
}

void Collider::changed() {
    // Stamped even while out of the world, so a later rebuild sees that kept shapes are stale.
    _shapeStamp = ++s_shapeStamps;
    if (_body) _body->markDirty();
}

float Collider::marginFor(float smallestHalfExtent) { return std::min(0.04f, 0.25f * smallestHalfExtent); }

}  // namespace vx
