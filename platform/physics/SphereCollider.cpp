/*
 * Turns a radius, kept at zero or above, into a Bullet sphere.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsBody.h"

namespace vx {

void SphereCollider::setRadius(float m) {
    _radius = std::max(m, 0.0f);
    changed();
}

btCollisionShape* SphereCollider::createShape(const Vec3& scale) const {
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    return new btSphereShape(_radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace vx
