#pragma once

#include "platform/physics/Collider.h"

namespace vx {

// A box-shaped collider, aligned with its object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size() const { return _size; }
    void setSize(const Vec3& m);

    btCollisionShape* createShape(const Vec3& scale) const override;

private:
    Vec3 _size{1.0f};  // full edge lengths, m, before scale
};

}  // namespace vx
