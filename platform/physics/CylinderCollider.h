#pragma once

#include "platform/physics/AxialCollider.h"

namespace vx {

// A cylinder with flat ends (posts and the crossbar).
class CylinderCollider : public AxialCollider {
public:
    btCollisionShape* createShape(const Vec3& scale) const override;
};

}  // namespace vx
