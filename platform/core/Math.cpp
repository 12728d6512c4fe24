/*
 * Rotation, angle and camera-ray helpers on top of glm, taking and returning degrees but computing
 * in radians. eulerFromQuat undoes quatFromEuler up to the choice among equivalent angles.
 * screenPointRay normalizes the camera-space direction from perspectiveUnproject and rotates it
 * into world space.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace vx {

Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat quatFromEuler(const Vec3& d) {
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 once 360 is added, so it is folded back
    // to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 eulerFromQuat(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
    // m[2] is the rotated +z axis, whose y is minus the sine of the pitch: at 30 degrees it is
    // -0.5 and sx is 0.5.
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: roll folds into yaw
        x = sx > 0 ? kPi / 2 : -kPi / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so a world axis well away from
    // forward replaces up.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float angleBetween(const Vec3& a, const Vec3& b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-12f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float c = glm::clamp(glm::dot(a, b) / d, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

Vec3 perspectiveUnproject(float fovDegrees, float screenW, float screenH, const Vec2& pixel) {
    const float tanHalf = std::tan(fovDegrees * 0.5f * kDeg2Rad);
    const float aspect = screenH > 0.0f ? screenW / screenH : 1.0f;
    const float nx = screenW > 0.0f ? 2.0f * pixel.x / screenW - 1.0f : 0.0f;
    const float ny = screenH > 0.0f ? 2.0f * pixel.y / screenH - 1.0f : 0.0f;
    // For 60 degrees on 800 x 600, pixel (800, 300) has nx 1 and ny 0, giving about (0.77, 0, 1).
    return {nx * tanHalf * aspect, ny * tanHalf, 1.0f};
}

Ray screenPointRay(const Vec3& position, const Quat& rotation, float fovDegrees, float screenW, float screenH,
                   const Vec2& pixel) {
    const Vec3 local = glm::normalize(perspectiveUnproject(fovDegrees, screenW, screenH, pixel));
    return {position, glm::normalize(rotation * local)};
}

}  // namespace vx
