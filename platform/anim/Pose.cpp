/*
 * Blends and mirrors poses bone by bone. The weighted sum adds up raw quaternion components and
 * normalises them at the end, while mixToward() interpolates two poses directly.
 */
#include "platform/anim/Pose.h"

namespace vx {

void Pose::clearForBlend() {
    // The sum must start from all zeros; the identity rotation would count as an extra pose.
    rotations.fill(Quat(0, 0, 0, 0));
    hipsPosition = Vec3(0.0f);
}

void Pose::addWeighted(const Pose& other, float weight) {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
        const Quat& q = other.rotations[i];
        // q and -q are the same rotation: add the one on the side of what is summed so far.
        const float w = glm::dot(rotations[i], q) < 0.0f ? -weight : weight;
        rotations[i] = Quat(rotations[i].w + q.w * w, rotations[i].x + q.x * w, rotations[i].y + q.y * w,
                            rotations[i].z + q.z * w);
    }
    hipsPosition += other.hipsPosition * weight;
}

void Pose::finishBlend(float totalWeight) {
    for (Quat& q : rotations) {
        const float len = glm::length(q);
        q = len > 1e-8f ? q / len : Quat(1, 0, 0, 0);
    }
    // Normalising already removed the scale from the rotations, but the hips position is a plain
    // sum and needs the division.
    if (totalWeight > 1e-8f) hipsPosition /= totalWeight;
}

void Pose::mixToward(const Pose& other, float t) {
    t = clamp01(t);
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) rotations[i] = glm::slerp(rotations[i], other.rotations[i], t);
    hipsPosition = lerp(hipsPosition, other.hipsPosition, t);
}

// Mirroring x keeps turns about the x axis and reverses those about y and z.
Quat mirrorRotation(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }

Pose Pose::mirrored() const {
    Pose m;
    for (std::size_t i = 0; i < kHumanBoneCount; ++i)
        m.rotations[index(mirrorBone(humanBone(i)))] = mirrorRotation(rotations[i]);
    m.hipsPosition = Vec3(-hipsPosition.x, hipsPosition.y, hipsPosition.z);
    return m;
}

}  // namespace vx
