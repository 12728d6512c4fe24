#pragma once

#include "platform/core/Component.h"

namespace vx {
class Transform;
}

// Turns its object (the main camera) toward a target every frame, smoothly or at once.
class SmoothLookAt : public vx::Component {
public:
    vx::Transform* target = nullptr;  // none: nothing happens
    float damping = 6.0f;             // turning rate factor, per second
    bool smooth = true;               // false turns straight at the target each frame
    vx::Transform* _myTransform = nullptr;

    // Turns toward t from now on; null stops turning.
    void follow(vx::Transform* t) { target = t; }

    void awake() override;
    void lateUpdate() override;
};
