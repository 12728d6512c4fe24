#pragma once

#include "platform/physics/AxialCollider.h"

namespace vx {

// A capsule: a cylinder with half-ball ends, height measured over the ends (a standing figure).
class CapsuleCollider : public AxialCollider {
public:
    btCollisionShape* createShape(const Vec3& scale) const override;
};

}  // namespace vx
