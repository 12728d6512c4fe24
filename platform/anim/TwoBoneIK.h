#pragma once

#include "platform/core/Math.h"

namespace vx {

class Transform;

// Bends a limb of two bones (upper -> middle -> end: shoulder, elbow, hand) so that the end reaches
// `goal` (world position), or reaches straight toward it when it is too far. The limb keeps the
// plane it bends in; a straight limb bends toward `bendHint` (a world direction). weight (clamped
// to [0, 1]) moves the end that fraction of the way from its animated place to the goal.
void solveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, const Vec3& goal, float weight,
                    const Vec3& bendHint);

}  // namespace vx
