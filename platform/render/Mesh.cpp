#include "platform/render/Mesh.h"

#include <atomic>
#include <cmath>

namespace vx {

namespace {

// The world is left-handed: a triangle a-b-c that runs counter-clockwise as seen from its front
// has glm's (right-handed) cross product pointing away from the viewer.
Vec3 frontNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return -glm::cross(b - a, c - a); }

// One point of a profile turned about the y axis: radius, height, the normal in the (r, y) plane and v.
struct ProfilePoint {
    float r, y;
    float nr, ny;
    float v;
};

// Appends the surface made by turning the profile (listed top to bottom) a full circle about y.
// Column j sits at longitude -180 + 360 j / segments degrees, where u = j / segments.
void lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const int columns = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j < columns; ++j) {
            const float lon = -kPi + 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(lon), s = std::sin(lon);
            m.addVertex({p.r * c, p.y, p.r * s}, glm::normalize(Vec3(p.nr * c, p.ny, p.nr * s)),
                        {static_cast<float>(j) / static_cast<float>(segments), p.v});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint &p = profile[i], &q = profile[i + 1];
        if (p.r == q.r && p.y == q.y) continue;  // a hard edge: the same ring twice with two normals
        for (int j = 0; j < segments; ++j) {
            const auto a = base + static_cast<std::uint32_t>(i * columns + j);
            const auto b = a + 1;
            const auto c = a + static_cast<std::uint32_t>(columns);
            const auto d = c + 1;
            m.addTriangle(a, b, d);
            m.addTriangle(a, d, c);
        }
    }
}

}  // namespace

std::uint64_t Mesh::nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void Mesh::beginSubMesh() { submeshes.push_back({static_cast<std::uint32_t>(indices.size()), 0}); }

std::uint32_t Mesh::addVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Generated shapes are wound by their vertex normals, so builders need not track the order.
    const Vec3 face = frontNormal(positions[a], positions[b], positions[c]);
    if (glm::dot(face, face) < 1e-14f) return;  // no area: a pole or a cap centre
    if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
    if (submeshes.empty()) beginSubMesh();
    indices.insert(indices.end(), {a, b, c});
    submeshes.back().indexCount += 3;
}

void Mesh::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Vec2 uvMin, Vec2 uvMax) {
    const Vec3 n = glm::normalize(frontNormal(a, b, c));
    const std::uint32_t ia = addVertex(a, n, {uvMin.x, uvMax.y});
    const std::uint32_t ib = addVertex(b, n, {uvMax.x, uvMax.y});
    const std::uint32_t ic = addVertex(c, n, {uvMax.x, uvMin.y});
    const std::uint32_t id = addVertex(d, n, {uvMin.x, uvMin.y});
    addTriangle(ia, ib, ic);
    addTriangle(ia, ic, id);
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i)
        addVertex(Vec3(transform * Vec4(other.positions[i], 1.0f)), glm::normalize(normalMatrix * other.normals[i]),
                  other.uvs[i]);
    if (submeshes.empty()) beginSubMesh();
    // A mirroring matrix flips every triangle; keep them facing out.
    const bool flips = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
                            c = base + other.indices[i + 2];
        indices.insert(indices.end(), {a, flips ? c : b, flips ? b : c});
        submeshes.back().indexCount += 3;
    }
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds = Bounds();
        return;
    }
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Bounds::fromMinMax(lo, hi);
}

MeshPtr Mesh::box(const Vec3& size) {
    auto m = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, up;
    };
    const Face faces[] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
    for (const Face& f : faces) {
        // The viewer in front of the face looks along -n; +x of its view is up x forward.
        const Vec3 right = glm::cross(f.up, -f.n);
        const Vec3 c = f.n * h, r = right * h, u = f.up * h;
        m->addQuad(c - r - u, c + r - u, c + r + u, c - r + u);
    }
    m->recalculateBounds();
    return m;
}

MeshPtr Mesh::sphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(rings);
        const float lat = kPi * 0.5f - v * kPi;
        profile.push_back({radius * std::cos(lat), radius * std::sin(lat), std::cos(lat), std::sin(lat), v});
    }
    lathe(*m, profile, segments);
    m->recalculateBounds();
    return m;
}

MeshPtr Mesh::cylinder(float radius, float height, int segments, bool caps) {
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    std::vector<ProfilePoint> profile;
    if (caps) profile.insert(profile.end(), {{0, h, 0, 1, 0}, {radius, h, 0, 1, 0}});
    profile.insert(profile.end(), {{radius, h, 1, 0, 0}, {radius, -h, 1, 0, 1}});
    if (caps) profile.insert(profile.end(), {{radius, -h, 0, -1, 1}, {0, -h, 0, -1, 1}});
    lathe(*m, profile, segments);
    m->recalculateBounds();
    return m;
}

MeshPtr Mesh::capsule(float radius, float height, int segments, int capRings) {
    auto m = std::make_shared<Mesh>();
    const float straight = std::max(0.0f, height * 0.5f - radius);  // half the length of the straight part
    const float total = straight * 2.0f + radius * 2.0f;
    std::vector<ProfilePoint> profile;
    auto vAt = [&](float y) { return (straight + radius - y) / total; };
    for (int i = 0; i <= capRings; ++i) {
        const float a = kPi * 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(capRings));
        const float y = straight + radius * std::sin(a);
        profile.push_back({radius * std::cos(a), y, std::cos(a), std::sin(a), vAt(y)});
    }
    for (int i = 0; i <= capRings; ++i) {
        const float a = -kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
        const float y = -straight + radius * std::sin(a);
        profile.push_back({radius * std::cos(a), y, std::cos(a), std::sin(a), vAt(y)});
    }
    lathe(*m, profile, segments);
    m->recalculateBounds();
    return m;
}

MeshPtr Mesh::plane(float width, float depth, Vec2 tiles) {
    auto m = std::make_shared<Mesh>();
    const float w = width * 0.5f, d = depth * 0.5f;
    m->addQuad({-w, 0, -d}, {w, 0, -d}, {w, 0, d}, {-w, 0, d}, Vec2(0.0f), tiles);
    m->recalculateBounds();
    return m;
}

MeshPtr Mesh::quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    const float w = width * 0.5f, h = height * 0.5f;
    m->addQuad({-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0});
    m->recalculateBounds();
    return m;
}

}  // namespace vx
