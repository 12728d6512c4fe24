#pragma once

#include "platform/core/Component.h"

namespace content {

// Turns its object about the screen's axis at a steady rate (the victory rays).
class Spin : public vx::Component {
public:
    float degreesPerSecond = 20.0f;  // counter-clockwise

    void update() override;

private:
    float _angle = 0.0f;  // degrees
};

}  // namespace content
