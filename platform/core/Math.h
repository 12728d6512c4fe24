#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline float clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

// The game's lerp clamps t to [0, 1]; extrapolation is never wanted by the match code.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// sign(0) is +1: the side of a ball exactly on the centre line counts as the positive side.
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float moveTowards(float current, float target, float maxDelta) {
    if (target - current <= maxDelta && current - target <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// Angles in degrees; a rotation is applied as Z first, then X, then Y (roll, pitch, yaw).
Quat quatFromEuler(const Vec3& degrees);
Vec3 eulerFromQuat(const Quat& q);  // each angle in [0, 360)
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose +z points along forward and whose +y lies toward up (+x = up x forward).
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
float angleBetween(const Vec3& a, const Vec3& b);  // degrees, 0..180

// A half-line in world space, as ray casts take it.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// Unprojection of a perspective camera: the camera-space direction (+z forward, +x to the screen's
// right) through a screen pixel, origin bottom-left, for a vertical field of view in degrees. Its z is
// 1, so the point z metres in front of the camera at that pixel is z times it.
Vec3 perspectiveUnproject(float fovDegrees, float screenW, float screenH, const Vec2& pixel);

// The ray from a perspective camera at position/rotation (looking along its +z, +x to the screen's
// right) through a screen pixel, origin bottom-left, for a vertical field of view in degrees.
Ray screenPointRay(const Vec3& position, const Quat& rotation, float fovDegrees, float screenW, float screenH,
                   const Vec2& pixel);

}  // namespace vx
