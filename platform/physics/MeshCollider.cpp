/*
 * Keeps a checked triangle list and turns it into a static Bullet mesh shape. setMesh filters the
 * triangles, and createShape copies them at the given scale into a shape that owns its data, so
 * later changes to the collider do not reach a shape already made.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/detail/PhysicsBody.h"

namespace vx {

namespace {

// The scaled triangles, owned by the shape that reads them, so a mesh replaced or freed while the
// old shape is still in the world leaves nothing dangling.
struct MeshStorage {
    std::vector<btScalar> vertices;  // x, y, z per vertex
    std::vector<int> indices;
    // Holds pointers into the two vectors, so it must stay declared after them: members are
    // initialised in declaration order.
    btTriangleIndexVertexArray array;
    MeshStorage(std::vector<btScalar> v, std::vector<int> i)
        : vertices(std::move(v)),
          indices(std::move(i)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {}
};

// MeshStorage must stay the first base: Bullet's constructor reads the array to build its tree,
// and the storage is then also destroyed last.
class StaticMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
public:
    StaticMeshShape(std::vector<btScalar> v, std::vector<int> i)
        : MeshStorage(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices.clear();
    std::size_t dropped = 0;
    // Stops before an incomplete triangle: of 7 indices, two triangles are read and the last index
    // is left over, counted as one more in the log line.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= _vertices.size() || indices[t + 1] >= _vertices.size() ||
            indices[t + 2] >= _vertices.size()) {
            ++dropped;
            continue;
        }
        _indices.insert(_indices.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    if (dropped > 0 || indices.size() % 3 != 0)
        Log::error("MeshCollider: " + std::to_string(dropped + (indices.size() % 3 != 0 ? 1 : 0)) +
                   " triangle(s) with missing vertices dropped");
    changed();
}

btCollisionShape* MeshCollider::createShape(const Vec3& scale) const {
    // The world skips a null shape, so an empty mesh collides with nothing.
    if (_indices.empty()) return nullptr;
    std::vector<btScalar> v;
    v.reserve(_vertices.size() * 3);
    for (const Vec3& p : _vertices) v.insert(v.end(), {p.x * scale.x, p.y * scale.y, p.z * scale.z});
    return new StaticMeshShape(std::move(v), std::vector<int>(_indices.begin(), _indices.end()));
}

}  // namespace vx
