/*
 * Holds the measures shared by round colliders, clamps negative lengths to zero, marks the body
 * for rebuilding on each change, and gives subclasses the scaled values.
 */
#include "platform/physics/AxialCollider.h"

#include <algorithm>

namespace vx {

void AxialCollider::setRadius(float m) {
    _radius = std::max(m, 0.0f);
    changed();
}

void AxialCollider::setHeight(float m) {
    _height = std::max(m, 0.0f);
    changed();
}

void AxialCollider::setDirection(Axis axis) {
    _direction = axis;
    changed();
}

float AxialCollider::scaledRadius(const Vec3& scale) const {
    // With direction Y, radius 0.5 and scale (1, 2, 3) this gives 0.5 * max(1, 3) = 1.5.
    switch (_direction) {
        case Axis::X:
            return _radius * std::max(scale.y, scale.z);
        case Axis::Y:
            return _radius * std::max(scale.x, scale.z);
        case Axis::Z:
            return _radius * std::max(scale.x, scale.y);
    }
    return _radius;
}

float AxialCollider::scaledHeight(const Vec3& scale) const { return _height * scale[static_cast<int>(_direction)]; }

}  // namespace vx
