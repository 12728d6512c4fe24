#pragma once

#include "platform/core/Math.h"

namespace vx {

class Transform;

// The joints of a limb of two bones (upper -> middle -> end: shoulder, elbow, hand) in some frame.
struct TwoBoneLimb {
    Vec3 upper{0.0f};
    Vec3 middle{0.0f};
    Vec3 end{0.0f};
};

// Turns for the two bones, in that frame: first the middle bone (with the end) turns by middleTurn
// about its joint, then the whole limb turns by upperTurn about the upper joint.
struct TwoBoneTurns {
    Quat upperTurn{1, 0, 0, 0};
    Quat middleTurn{1, 0, 0, 0};
};

// Bends the limb so that its end reaches `goal`, or reaches straight toward it when it is too far.
// The limb keeps the plane it bends in; a straight limb bends toward `bendHint` (a direction).
// weight (clamped to [0, 1]) moves the end that fraction of the way from where it is to the goal.
TwoBoneTurns solveTwoBoneIK(const TwoBoneLimb& limb, const Vec3& goal, float weight, const Vec3& bendHint);

// The same on scene bones, in world space.
void solveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, const Vec3& goal, float weight,
                    const Vec3& bendHint);

}  // namespace vx
