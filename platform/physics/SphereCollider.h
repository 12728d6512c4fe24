#pragma once

#include "platform/physics/Collider.h"

namespace vx {

// A ball-shaped collider; the largest scale axis scales its radius.
class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void setRadius(float m);

    btCollisionShape* createShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;  // m, before scale
};

}  // namespace vx
