/*
 * Turns full edge lengths into the half extents Bullet's box takes.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsBody.h"

namespace vx {

void BoxCollider::setSize(const Vec3& m) {
    _size = glm::max(m, Vec3(0.0f));
    changed();
}

btCollisionShape* BoxCollider::createShape(const Vec3& scale) const {
    const Vec3 half = _size * scale * 0.5f;
    auto* box = new btBoxShape(toBullet(half));
    // The thinnest side decides: a half extent of 0.08 gives a margin of 0.02.
    box->setMargin(marginFor(std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace vx
