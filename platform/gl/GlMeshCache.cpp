/*
 * Keeps a GPU copy of each mesh it is asked for, found by the mesh's address. Both bind and
 * submeshBounds go through current, which makes the GL objects on first sight, refills them when
 * serial or version differs from the mesh's, and marks the entry with the frame count. endFrame
 * moves that count on and frees entries left unused too long. A current GL context is needed
 * throughout, the destructor included.
 */
#include "platform/gl/GlMeshCache.h"

#include <vector>

#include "platform/render/Mesh.h"

namespace vx {

namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// A vertex without a normal gets straight up and one without a uv gets (0, 0), so shorter arrays
// are not read past their end. Leaves vao bound.
void upload(GLuint vao, GLuint vbo, GLuint ibo, const Mesh& m) {
    std::vector<Vertex> vertices(m.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 p = m.positions[i];
        const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0.0f);
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, e] : _entries) release(e);
}

void GlMeshCache::release(const Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
}

void GlMeshCache::bind(const Mesh& mesh) { glBindVertexArray(current(mesh).vao); }

const std::vector<Bounds>& GlMeshCache::submeshBounds(const Mesh& mesh) { return current(mesh).submeshBounds; }

GlMeshCache::Entry& GlMeshCache::current(const Mesh& mesh) {
    Entry& e = _entries[&mesh];
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    // The key is just an address, where another mesh may later stand; hence the serial as well as
    // the version.
    if (e.serial != mesh.serial || e.version != mesh.version) {
        upload(e.vao, e.vbo, e.ibo, mesh);
        e.serial = mesh.serial;
        e.version = mesh.version;
        e.submeshBounds.resize(mesh.submeshes.size());
        for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const Mesh::SubMesh& sub = mesh.submeshes[s];
            // The first vertex seeds both corners, so the origin does not stretch the box; a
            // submesh without indices keeps a point at the origin.
            Vec3 lo(0.0f), hi(0.0f);
            for (std::uint32_t k = 0; k < sub.indexCount; ++k) {
                const Vec3 p = mesh.positions[mesh.indices[sub.firstIndex + k]];
                lo = k ? glm::min(lo, p) : p;
                hi = k ? glm::max(hi, p) : p;
            }
            e.submeshBounds[s] = Bounds::fromMinMax(lo, hi);
        }
    }
    e.lastUsed = _frame;
    return e;
}

void GlMeshCache::endFrame() {
    ++_frame;
    // An entry last used at _frame 10 goes when _frame reaches 131, and references to its bounds
    // end with it.
    std::erase_if(_entries, [&](auto& kv) {
        if (_frame - kv.second.lastUsed <= kKeepFrames) return false;
        release(kv.second);
        return true;
    });
}

}  // namespace vx
