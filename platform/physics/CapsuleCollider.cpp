/*
 * Builds a Bullet capsule along the chosen axis from the scaled measures.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsBody.h"

namespace vx {

btCollisionShape* CapsuleCollider::createShape(const Vec3& scale) const {
    const float r = scaledRadius(scale);
    // Radius 0.5 and height 2 leave a straight part of 1; a height below the diameter leaves 0, a
    // plain ball.
    const float straight = std::max(scaledHeight(scale) - 2.0f * r, 0.0f);  // Bullet takes the part between the ends
    switch (direction()) {
        case Axis::X:
            return new btCapsuleShapeX(r, straight);
        case Axis::Y:
            return new btCapsuleShape(r, straight);
        case Axis::Z:
            return new btCapsuleShapeZ(r, straight);
    }
    return new btCapsuleShape(r, straight);
}

}  // namespace vx
