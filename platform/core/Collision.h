#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vx {

class GameObject;

struct ContactPoint {
    Vec3 point{0.0f};   // world position on the surface of contact
    Vec3 normal{0.0f};  // world normal pointing from the other collider toward this one
};

// What a component hears when its collider starts touching another.
struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    std::string tag;                   // the other object's tag at the moment of contact
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity{0.0f};       // this body's velocity minus the other's, m/s
};

}  // namespace vx
