#pragma once

#include "platform/core/Math.h"

namespace vx {

class Collider;
class GameObject;

// What a ray test found: the nearest collider along the ray.
struct RaycastHit {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Vec3 point{0.0f};       // world point where the ray meets the surface
    Vec3 normal{0.0f};      // world surface normal there, facing the ray
    float distance = 0.0f;  // from the ray's origin, m
};

}  // namespace vx
