#pragma once

#include "platform/core/Component.h"

namespace vx {
class GameObject;
}

// The light behind the end popup: it grows in with the popup and spins clockwise.
class FxParticle : public vx::Component {
public:
    vx::GameObject* endPopup = nullptr;
    vx::GameObject* fxEffect = nullptr;
    float fxSpeed = 50.0f;  // degrees per second

    void start() override;
    void update() override;
};
