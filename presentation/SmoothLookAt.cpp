#include "presentation/SmoothLookAt.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

void SmoothLookAt::awake() { _myTransform = &transform(); }

void SmoothLookAt::lateUpdate() {
    if (!target) return;
    const vx::Vec3 toTarget = target->position() - _myTransform->position();
    const vx::Quat wanted = vx::lookRotation(toTarget);
    if (smooth) {
        // Clamped so that a long frame turns at most onto the target, never past it.
        const float t = vx::clamp01(vx::Time::deltaTime() * damping);
        _myTransform->setRotation(glm::slerp(_myTransform->rotation(), wanted, t));
    } else {
        _myTransform->setRotation(wanted);
    }
}
