#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace vx {

struct Mesh;

// A vertex of geometry made fresh each frame (trails, particles, ground shadows), drawn unlit as
// texture times colour; the collector has already multiplied in the material's colour.
struct DynamicVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// One draw: a submesh of a mesh at a placement, or a run of dynamic triangles.
struct DrawItem {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;  // null: dynamic triangles
    std::uint32_t submesh = 0;
    std::uint32_t firstVertex = 0;  // dynamic: into RenderList::vertices(), three per triangle
    std::uint32_t vertexCount = 0;
    Mat4 model{1.0f};
    float depth = 0.0f;  // metres from the camera, the sort key
};

// What one camera sees this frame, in drawing order: the opaque surfaces front to back (grouped by
// material within a depth band), what lies on the pitch (markings, ground shadows) back to front,
// the sun's shadows flattened onto the pitch, then the transparent surfaces back to front. Built from the shown objects
// of the live runtime with no device, so it can be tested and timed anywhere; the GPU backend only executes it. Reusing
// one list keeps a frame free of allocation.
class RenderList {
public:
    enum class Stage {
        Scene,   // opaque or transparent by the material
        Ground,  // lies on the pitch: drawn after the opaque surfaces, before the flattened shadows
    };

    // Starts with room for a duel's busiest frame; the lists never give memory back.
    RenderList();

    void build(const Camera& camera);

    const Mat4& view() const { return _view; }
    const Mat4& projection() const { return _projection; }
    const Mat4& viewProjection() const { return _viewProjection; }
    Vec3 cameraPosition() const { return _cameraPosition; }
    Vec3 cameraRight() const { return _cameraRight; }
    Vec3 cameraUp() const { return _cameraUp; }
    Vec3 cameraForward() const { return _cameraForward; }
    Camera::Clear clearFlags() const { return _clear; }
    Vec4 backgroundColor() const { return _background; }
    const Lighting& lighting() const { return _lighting; }

    const std::vector<DrawItem>& opaque() const { return _opaque; }
    const std::vector<DrawItem>& ground() const { return _ground; }
    const std::vector<DrawItem>& transparent() const { return _transparent; }
    // Opaque mesh draws flattened onto the pitch along the sun (also those just out of view).
    const std::vector<DrawItem>& shadowCasters() const { return _casters; }
    const std::vector<DynamicVertex>& vertices() const { return _vertices; }
    std::size_t triangleCount() const;

    // Called by renderers while the list is built. Submesh i is drawn with material i.
    void addMesh(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& model,
                 const Bounds& worldBounds, bool castShadows);
    // Room for vertexCount dynamic vertices (whole triangles), valid until the next add.
    DynamicVertex* addDynamic(Stage stage, const Material& material, std::size_t vertexCount, const Vec3& center);

private:
    bool visible(const Bounds& b) const;
    bool shadowVisible(const Bounds& b) const;
    void sort();

    Mat4 _view{1.0f}, _projection{1.0f}, _viewProjection{1.0f};
    Vec4 _planes[6];  // view frustum, inside where dot(xyz, p) + w >= 0
    Vec3 _cameraPosition{0.0f}, _cameraRight{1, 0, 0}, _cameraUp{0, 1, 0}, _cameraForward{0, 0, 1};
    Camera::Clear _clear = Camera::Clear::Sky;
    Vec4 _background{0.0f};
    Lighting _lighting;
    std::vector<DrawItem> _opaque, _ground, _transparent, _casters;
    std::vector<DynamicVertex> _vertices;
};

}  // namespace vx
