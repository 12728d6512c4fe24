#include "content/keeper/KeeperPoses.h"

#include <algorithm>
#include <cmath>

namespace content {

using vx::HumanBone;
using vx::Pose;
using vx::quatFromEuler;
using vx::Vec3;

namespace {

constexpr float kAnkleHeight = 0.07f;  // ankle joint above the ground with the foot flat, m
constexpr float kTorso = 0.49f;        // hips joint to the line of the shoulders, m
constexpr float kShoulder = 0.19f;     // that line to a shoulder joint, m
constexpr float kArmReach = 0.45f;     // shoulder to wrist in a reach, a little short of straight, m

// Bilinear lookup in a 3 x 3 table over distance (columns) and height (rows), each at 0, 0.5, 1.
float grid(const float (&t)[3][3], float distance, float height) {
    const float d = std::clamp(distance, 0.0f, 1.0f) * 2.0f;
    const float h = std::clamp(height, 0.0f, 1.0f) * 2.0f;
    const int c = std::min(static_cast<int>(d), 1);
    const int r = std::min(static_cast<int>(h), 1);
    const float u = d - static_cast<float>(c);
    const float v = h - static_cast<float>(r);
    const float low = t[r][c] + (t[r][c + 1] - t[r][c]) * u;
    const float high = t[r + 1][c] + (t[r + 1][c + 1] - t[r + 1][c]) * u;
    return low + (high - low) * v;
}

Vec3 polar(float degrees) { return {std::cos(degrees * vx::kDeg2Rad), std::sin(degrees * vx::kDeg2Rad), 0.0f}; }

}  // namespace

KeeperPoses::Body KeeperPoses::mix(const Body& a, const Body& b, float t) {
    Body m;
    m.hips = vx::lerp(a.hips, b.hips, t);
    m.roll = vx::lerp(a.roll, b.roll, t);
    m.pitch = vx::lerp(a.pitch, b.pitch, t);
    m.rightGlove = vx::lerp(a.rightGlove, b.rightGlove, t);
    m.leftGlove = vx::lerp(a.leftGlove, b.leftGlove, t);
    m.planted = t < 0.5f ? a.planted : b.planted;
    m.rightFoot = vx::lerp(a.rightFoot, b.rightFoot, t);
    m.leftFoot = vx::lerp(a.leftFoot, b.leftFoot, t);
    return m;
}

KeeperPoses::Body KeeperPoses::readyBody(float bob) const {
    Body b;
    b.hips = {0.0f, 0.86f - 0.04f * bob, 0.02f};
    b.pitch = 10.0f;
    b.rightGlove = {0.30f, 0.98f - 0.03f * bob, 0.34f};
    b.leftGlove = {-0.30f, 0.98f - 0.03f * bob, 0.34f};
    b.rightFoot = {0.17f, kAnkleHeight, -0.02f};
    b.leftFoot = {-0.17f, kAnkleHeight, -0.02f};
    return b;
}

Pose KeeperPoses::pose(const Body& body) const {
    Pose p;
    p.hipsPosition = body.hips;
    // Most of the lean is in the hips, the rest in the chest; the head stays nearer upright.
    p.rotations[vx::index(HumanBone::Hips)] = quatFromEuler({body.pitch, 0.0f, -0.75f * body.roll});
    p.rotations[vx::index(HumanBone::Spine)] = quatFromEuler({0.2f * body.pitch, 0.0f, 0.0f});
    p.rotations[vx::index(HumanBone::Chest)] = quatFromEuler({0.0f, 0.0f, -0.25f * body.roll});
    p.rotations[vx::index(HumanBone::Neck)] = quatFromEuler({-0.4f * body.pitch, 0.0f, 0.2f * body.roll});
    p.rotations[vx::index(HumanBone::Head)] = quatFromEuler({-12.0f, 0.0f, 0.2f * body.roll});
    // Arms start raised and a little bent so that the IK keeps elbows pointing back and down.
    p.rotations[vx::index(HumanBone::RightUpperArm)] = quatFromEuler({-30.0f, 0.0f, 60.0f});
    p.rotations[vx::index(HumanBone::LeftUpperArm)] = quatFromEuler({-30.0f, 0.0f, -60.0f});
    p.rotations[vx::index(HumanBone::RightLowerArm)] = quatFromEuler({-35.0f, 0.0f, 0.0f});
    p.rotations[vx::index(HumanBone::LeftLowerArm)] = quatFromEuler({-35.0f, 0.0f, 0.0f});

    // Legs: planted feet by IK (knees forward), or trailing the body in the air.
    const float air = std::clamp(body.roll / 85.0f, 0.0f, 1.0f);
    p.rotations[vx::index(HumanBone::RightUpperLeg)] = quatFromEuler({vx::lerp(-25.0f, -35.0f, air), 0.0f, vx::lerp(12.0f, 8.0f, air)});
    p.rotations[vx::index(HumanBone::RightLowerLeg)] = quatFromEuler({vx::lerp(30.0f, 60.0f, air), 0.0f, 0.0f});
    p.rotations[vx::index(HumanBone::LeftUpperLeg)] = quatFromEuler({vx::lerp(-15.0f, -12.0f, air), 0.0f, vx::lerp(-8.0f, -20.0f, air)});
    p.rotations[vx::index(HumanBone::LeftLowerLeg)] = quatFromEuler({vx::lerp(20.0f, 35.0f, air), 0.0f, 0.0f});
    p.rotations[vx::index(HumanBone::RightFoot)] = quatFromEuler({-20.0f, 0.0f, 0.0f});
    p.rotations[vx::index(HumanBone::LeftFoot)] = quatFromEuler({-20.0f, 0.0f, 0.0f});
    if (body.planted) {
        const Vec3 kneesForward{0.0f, 0.0f, 1.0f};
        _rig.reach(p, HumanBone::RightFoot, body.rightFoot, kneesForward);
        _rig.reach(p, HumanBone::LeftFoot, body.leftFoot, kneesForward);
        // Soles flat on the ground, toes ahead.
        const auto m = _rig.modelPose(p);
        for (HumanBone foot : {HumanBone::RightFoot, HumanBone::LeftFoot})
            p.rotations[vx::index(foot)] = glm::inverse(m.rotations[vx::index(*vx::humanBoneParent(foot))]);
    }
    const Vec3 elbowsBack{0.0f, -0.5f, -1.0f};
    _rig.reach(p, HumanBone::RightHand, body.rightGlove, elbowsBack);
    _rig.reach(p, HumanBone::LeftHand, body.leftGlove, elbowsBack);
    return p;
}

Pose KeeperPoses::ready(float bob) const { return pose(readyBody(bob)); }

Pose KeeperPoses::stepRight(float phase) const {
    const float s = std::sin(vx::kPi * std::clamp(phase, 0.0f, 1.0f));  // 0 -> 1 -> 0 over the cycle
    Body b = readyBody(0.3f);
    b.hips.x += 0.05f * s;
    b.rightGlove.x += 0.05f * s;
    b.leftGlove.x += 0.05f * s;
    b.rightFoot = {0.17f + 0.16f * s, kAnkleHeight + 0.04f * s, -0.02f};  // the leading foot lifts and reaches out
    b.leftFoot = {-0.17f + 0.04f * s, kAnkleHeight, -0.02f};
    return pose(b);
}

Vec3 KeeperPoses::diveTarget(float distance, float height) {
    return {0.75f + 1.75f * std::clamp(distance, 0.0f, 1.0f), 0.25f + 1.6f * std::clamp(height, 0.0f, 1.0f), 0.05f};
}

KeeperPoses::Body KeeperPoses::diveBody(float distance, float height) {
    // Per (distance, height) corner of the grid: how far the body leans over (roll) and the direction
    // of the reaching arm (degrees up from +x). Near and low: a crouch reaching down; near and high:
    // a stretch up; far: a flying dive, flat for low balls and rising for high ones.
    static const float kRoll[3][3] = {{60, 85, 96}, {15, 60, 78}, {10, 35, 58}};
    static const float kArm[3][3] = {{-53, -12, -6}, {-20, 26, 14}, {60, 53, 37}};
    static const float kPitch[3][3] = {{20, 8, 5}, {8, 5, 5}, {3, 5, 5}};
    Body b;
    b.roll = grid(kRoll, distance, height);
    b.pitch = grid(kPitch, distance, height);
    const Vec3 target = diveTarget(distance, height);
    const Vec3 up{std::sin(b.roll * vx::kDeg2Rad), std::cos(b.roll * vx::kDeg2Rad), 0.0f};
    const Vec3 right{std::cos(b.roll * vx::kDeg2Rad), -std::sin(b.roll * vx::kDeg2Rad), 0.0f};
    b.hips = target - up * kTorso - right * kShoulder - polar(grid(kArm, distance, height)) * kArmReach;
    b.hips.y = std::max(b.hips.y, 0.30f);
    b.hips.x = std::max(b.hips.x, -0.05f);
    b.hips.z = 0.05f;
    b.rightGlove = target;
    b.leftGlove = target - right * 0.18f + Vec3(0.0f, 0.0f, -0.02f);  // the other glove beside it, above
    // Near, upright saves keep their feet: the outside foot steps toward the ball.
    b.planted = b.roll < 40.0f;
    b.rightFoot = {std::max(0.35f, b.hips.x + 0.28f), kAnkleHeight, 0.02f};
    b.leftFoot = {b.hips.x - 0.20f, kAnkleHeight, -0.02f};
    return b;
}

Pose KeeperPoses::dive(float distance, float height, DivePhase phase) const {
    const Body reach = diveBody(distance, height);
    Body load = readyBody(1.0f);
    load.hips += Vec3(0.08f, -0.06f, 0.0f);
    load.roll = 6.0f;
    load.rightGlove += Vec3(0.12f, 0.0f, 0.0f);
    load.leftGlove += Vec3(0.12f, 0.0f, 0.0f);
    load.rightFoot.x += 0.12f;  // the first step toward the ball
    switch (phase) {
        case DivePhase::Load: return pose(load);
        case DivePhase::Flight: return pose(mix(load, reach, 0.55f));
        case DivePhase::Reach: return pose(reach);
        case DivePhase::Fall: {
            Body fall = reach;
            const Vec3 drop{0.0f, -0.15f * std::max(0.0f, reach.hips.y - 0.3f), 0.0f};
            fall.hips += drop;
            fall.rightGlove += drop;
            fall.leftGlove += drop;
            fall.rightFoot += drop;
            fall.leftFoot += drop;
            return pose(fall);
        }
    }
    return pose(reach);
}

Pose KeeperPoses::landed(float distance) const {
    const Body reach = diveBody(distance, 0.5f);
    // Far dives end on the ground on the right side, hugging the ball; near ones on one knee.
    Body lying;
    lying.hips = {reach.hips.x, 0.30f, 0.05f};
    lying.roll = 95.0f;
    lying.rightGlove = lying.hips + Vec3(0.55f, -0.06f, 0.25f);
    lying.leftGlove = lying.hips + Vec3(0.50f, 0.14f, 0.30f);
    lying.planted = false;
    Body kneel = readyBody(0.0f);
    kneel.hips = {reach.hips.x * 0.8f, 0.62f, 0.05f};
    kneel.roll = 12.0f;
    kneel.pitch = 22.0f;
    kneel.rightGlove = kneel.hips + Vec3(0.28f, -0.12f, 0.38f);
    kneel.leftGlove = kneel.hips + Vec3(-0.02f, -0.12f, 0.38f);
    kneel.rightFoot = {kneel.hips.x + 0.30f, kAnkleHeight, 0.05f};
    kneel.leftFoot = {kneel.hips.x - 0.18f, kAnkleHeight, -0.35f};
    return pose(mix(kneel, lying, std::clamp(distance * 1.6f, 0.0f, 1.0f)));
}

Vec3 KeeperPoses::centerTarget(float side, float height) {
    return {0.55f * std::clamp(side, -1.0f, 1.0f), 0.25f + 1.6f * std::clamp(height, 0.0f, 1.0f), 0.22f};
}

Pose KeeperPoses::centerSave(float side, float height, float progress) const {
    const Vec3 target = centerTarget(side, height);
    Body c = readyBody(0.0f);
    const float h = std::clamp(height, 0.0f, 1.0f);
    // The body moves behind the ball, so what the gloves miss the chest or the legs stop.
    c.hips = {0.6f * target.x, h < 0.5f ? vx::lerp(0.50f, 0.84f, 2.0f * h) : vx::lerp(0.84f, 1.12f, 2.0f * h - 1.0f), 0.04f};
    c.pitch = vx::lerp(38.0f, 2.0f, h);
    c.roll = 12.0f * side;
    c.rightGlove = target + Vec3(0.11f, 0.0f, 0.0f);
    c.leftGlove = target - Vec3(0.11f, 0.0f, 0.0f);
    c.rightFoot = {0.20f + 0.4f * target.x, kAnkleHeight, 0.0f};
    c.leftFoot = {-0.20f + 0.4f * target.x, kAnkleHeight, 0.0f};
    return pose(mix(readyBody(0.0f), c, progress));
}

}  // namespace content
