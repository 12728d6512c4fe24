#pragma once

#include "platform/gl/GlApi.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Bounds.h"

namespace vx {

struct Mesh;

// GPU copies of meshes (one vertex array each: position, normal, uv at attributes 0, 1, 2),
// made on first use and remade when a mesh's version changes; unused copies are freed after a while.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array.
    void bind(const Mesh& mesh);
    // The box around each submesh's triangles in the mesh's own frame (uploading the mesh if it is
    // new or changed): tighter than the whole mesh's box for telling which draws can meet.
    const std::vector<Bounds>& submeshBounds(const Mesh& mesh);
    void endFrame();
    std::size_t size() const { return _entries.size(); }

private:
    static constexpr std::uint64_t kKeepFrames = 120;
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::uint64_t serial = 0, version = 0;
        std::uint64_t lastUsed = 0;
        std::vector<Bounds> submeshBounds;
    };
    Entry& current(const Mesh& mesh);
    static void release(const Entry& e);
    std::unordered_map<const Mesh*, Entry> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace vx
