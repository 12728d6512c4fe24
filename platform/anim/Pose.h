#pragma once

#include <array>

#include "platform/anim/HumanBone.h"
#include "platform/core/Math.h"

namespace vx {

// A posture of the humanoid rig: the local rotation of every bone and the hips' local position
// under the character's own object. Blending is a weighted sum: clearForBlend(), then
// addWeighted() for each pose, then finishBlend().
struct Pose {
    std::array<Quat, kHumanBoneCount> rotations;
    Vec3 hipsPosition{0.0f};  // metres, in the character's frame

    Pose() { rotations.fill(Quat(1, 0, 0, 0)); }

    void clearForBlend();
    void addWeighted(const Pose& other, float weight);
    // Normalises the rotations (a bone that got no weight gets none) and divides the hips position
    // by the total weight added.
    void finishBlend(float totalWeight = 1.0f);

    // This pose moved a fraction t (clamped to [0, 1]) of the way toward other.
    void mixToward(const Pose& other, float t);
    // The same posture seen in a mirror across the character's left-right plane.
    Pose mirrored() const;
};

// A rotation seen in that mirror (x -> -x).
Quat mirrorRotation(const Quat& q);

}  // namespace vx
