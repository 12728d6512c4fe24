#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace vx {

// A static triangle mesh (the net): no thickness, solid from both sides. It cannot move with a
// dynamic rigid body; it can be static or kinematic.
class MeshCollider : public Collider {
public:
    // Vertices in object space, three indices per triangle. A triangle naming a missing vertex is
    // dropped with a log line.
    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }

    btCollisionShape* createShape(const Vec3& scale) const override;
    bool canBeDynamic() const override { return false; }

private:
    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace vx
