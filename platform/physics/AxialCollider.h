#pragma once

#include "platform/physics/Collider.h"

namespace vx {

// A round collider stretched along one of its object's axes: the base of capsules and cylinders.
// The larger scale of the two cross axes scales the radius, the scale along the axis the height.
class AxialCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return _radius; }
    void setRadius(float m);
    float height() const { return _height; }
    void setHeight(float m);
    Axis direction() const { return _direction; }
    void setDirection(Axis axis);

protected:
    float scaledRadius(const Vec3& scale) const;
    float scaledHeight(const Vec3& scale) const;

private:
    float _radius = 0.5f;  // m, before scale
    float _height = 2.0f;  // end to end, m, before scale
    Axis _direction = Axis::Y;
};

}  // namespace vx
