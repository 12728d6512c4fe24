/*
 * Advances an angle by frame time and writes it as the whole local rotation, overwriting tilts set
 * elsewhere.
 */
#include "content/menu/Spin.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace content {

void Spin::update() {
    _angle = std::fmod(_angle + degreesPerSecond * vx::Time::deltaTime(), 360.0f);
    transform().setLocalEulerAngles({0.0f, 0.0f, _angle});
}

}  // namespace content
