#pragma once

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace vx {

// The physics world of the live runtime, as game code reaches it.
struct Physics {
    // The nearest collider along a ray from origin (direction need not be unit length) within
    // maxDistance metres; colliders that ignore ray tests are passed through.
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit);
    static bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
};

}  // namespace vx
