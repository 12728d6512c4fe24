#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace vx {

struct Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Triangles with per-vertex normals and texture coordinates, split into submeshes that a renderer
// draws with one material each. Texture v = 0 is the top row of an image. The device uploads a mesh
// on first use and again when version changes.
struct Mesh {
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from the front
    std::vector<SubMesh> submeshes;
    Bounds bounds;  // of the positions, in the mesh's own frame
    std::uint64_t version = 1;
    // Unique to each mesh made, so the device never takes a new mesh for a freed one that lay at
    // the same address.
    std::uint64_t serial = nextSerial();

    int subMeshCount() const { return static_cast<int>(submeshes.size()); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    // Building: vertices and triangles go into the last submesh (one is opened on demand).
    void beginSubMesh();
    std::uint32_t addVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat quad a-b-c-d, counter-clockwise seen from the front, uv (0,0) at a and (1,1) at c
    // scaled into the given rectangle of the texture.
    void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Vec2 uvMin = Vec2(0.0f),
                 Vec2 uvMax = Vec2(1.0f));
    // Appends another mesh carried by a matrix into the current submesh.
    void append(const Mesh& other, const Mat4& transform);
    void recalculateBounds();

    // Shapes centred on the origin (capsule and cylinder stand along y).
    static MeshPtr box(const Vec3& size);
    // u is longitude from -180 degrees, v latitude from the north pole, as the ball texture is drawn.
    static MeshPtr sphere(float radius, int segments = 24, int rings = 16);
    static MeshPtr cylinder(float radius, float height, int segments = 16, bool caps = true);
    static MeshPtr capsule(float radius, float height, int segments = 16, int capRings = 4);
    // A flat rectangle on the xz plane facing +y; uv repeats `tiles` times across it.
    static MeshPtr plane(float width, float depth, Vec2 tiles = Vec2(1.0f));
    // A rectangle on the xy plane facing -z (toward a camera that looks along +z at it).
    static MeshPtr quad(float width, float height);

private:
    static std::uint64_t nextSerial();
};

}  // namespace vx
