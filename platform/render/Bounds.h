#pragma once

#include "platform/core/Math.h"

namespace vx {

// An axis-aligned box, centre and half-size, in metres.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size along each axis

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds fromMinMax(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    bool contains(const Vec3& p) const;
    bool intersects(const Bounds& other) const;
    // Grows the box to hold p (or another box).
    void encapsulate(const Vec3& p);
    void encapsulate(const Bounds& other);
    // The box around this box carried by a matrix (rotation and scale make it grow).
    Bounds transformed(const Mat4& m) const;
    // Squared distance from p to the nearest point of the box; 0 inside.
    float sqrDistance(const Vec3& p) const;
};

}  // namespace vx
