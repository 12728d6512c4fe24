/*
 * Builds a Bullet cylinder along the chosen axis, passing half extents with the half height in
 * that axis's place and the radius in the other two.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsBody.h"

namespace vx {

btCollisionShape* CylinderCollider::createShape(const Vec3& scale) const {
    const float r = scaledRadius(scale);
    const float half = scaledHeight(scale) * 0.5f;
    btCylinderShape* shape = nullptr;
    switch (direction()) {
        case Axis::X:
            shape = new btCylinderShapeX(btVector3(half, r, r));
            break;
        case Axis::Y:
            shape = new btCylinderShape(btVector3(r, half, r));
            break;
        case Axis::Z:
            shape = new btCylinderShapeZ(btVector3(r, r, half));
            break;
    }
    // The smaller of radius and half height sets the margin, so a thin post or a flat disc keeps
    // its form.
    shape->setMargin(marginFor(std::min(r, half)));
    return shape;
}

}  // namespace vx
