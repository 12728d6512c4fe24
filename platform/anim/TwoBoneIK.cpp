#include "platform/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace vx {

namespace {
float angleOf(const Vec3& u, const Vec3& v) {
    const float d = glm::length(u) * glm::length(v);
    if (d < 1e-9f) return 0.0f;
    return std::acos(std::clamp(glm::dot(u, v) / d, -1.0f, 1.0f));
}

// The shortest rotation turning direction u onto direction v.
Quat rotationBetween(const Vec3& u, const Vec3& v) {
    const Vec3 a = glm::normalize(u);
    const Vec3 b = glm::normalize(v);
    const Vec3 axis = glm::cross(a, b);
    const float s = glm::length(axis);
    if (s < 1e-7f) return Quat(1, 0, 0, 0);  // aligned already (an opposite goal is reached by the bend)
    return glm::angleAxis(std::atan2(s, glm::dot(a, b)), axis / s);
}
}  // namespace

TwoBoneTurns solveTwoBoneIK(const TwoBoneLimb& limb, const Vec3& goal, float weight, const Vec3& bendHint) {
    TwoBoneTurns turns;
    weight = clamp01(weight);
    if (weight <= 0.0f) return turns;
    const Vec3 a = limb.upper;
    const Vec3 b = limb.middle;
    const Vec3 c = limb.end;
    const Vec3 t = c + (goal - c) * weight;
    const float lab = glm::length(b - a);
    const float lcb = glm::length(c - b);
    if (lab < 1e-6f || lcb < 1e-6f) return turns;
    const float eps = 1e-4f;
    const float lat = std::clamp(glm::length(t - a), eps, lab + lcb - eps);

    // 1. Open or close the middle joint until the limb spans the distance to the target (law of
    // cosines), turning about the normal of the plane the limb bends in.
    Vec3 endAfterBend = c;
    Vec3 axis = glm::cross(c - a, b - a);
    if (glm::length(axis) < 1e-5f) axis = glm::cross(c - a, bendHint);
    if (glm::length(axis) > 1e-9f) {
        axis = glm::normalize(axis);
        const float now = angleOf(a - b, c - b);
        const float wanted = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));
        turns.middleTurn = glm::angleAxis(wanted - now, axis);
        endAfterBend = b + turns.middleTurn * (c - b);
    }
    // 2. Swing the whole limb about the upper joint so that its end points at the target.
    turns.upperTurn = rotationBetween(endAfterBend - a, t - a);
    return turns;
}

void solveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, const Vec3& goal, float weight,
                    const Vec3& bendHint) {
    const TwoBoneLimb limb{upper.position(), middle.position(), end.position()};
    const TwoBoneTurns turns = solveTwoBoneIK(limb, goal, weight, bendHint);
    middle.setRotation(turns.middleTurn * middle.rotation());
    upper.setRotation(turns.upperTurn * upper.rotation());
}

}  // namespace vx
