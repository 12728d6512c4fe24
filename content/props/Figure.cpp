#include "content/props/Figure.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using vx::Mat4;
using vx::Mesh;
using vx::MeshPtr;
using vx::Vec2;
using vx::Vec3;

// Rectangles of the kit atlas, as (u0, v0, u1, v1): the shirt fills v 0..0.5 (collar at the top
// centre, trim down both edges), the shorts 0.5..0.75, the socks 0.75..1.
constexpr vx::Vec4 kShirtFront{0.0f, 0.0f, 1.0f, 0.5f};
constexpr vx::Vec4 kShirtBack{0.0f, 0.15f, 1.0f, 0.5f};  // below the collar
constexpr vx::Vec4 kShirtPlain{0.08f, 0.2f, 0.35f, 0.48f};
constexpr vx::Vec4 kShorts{0.1f, 0.53f, 0.9f, 0.70f};
constexpr vx::Vec4 kSocks{0.1f, 0.76f, 0.9f, 0.995f};

Mat4 at(const Vec3& p) { return glm::translate(Mat4(1.0f), p); }

// Squeezes a shape's texture coordinates into one rectangle of the kit.
MeshPtr mapped(MeshPtr m, const vx::Vec4& r) {
    for (Vec2& uv : m->uvs) uv = {r.x + (r.z - r.x) * uv.x, r.y + (r.w - r.y) * uv.y};
    return m;
}

// A four-cornered face, turned to face away from `inside`.
void faceOut(Mesh& m, const Vec3 (&p)[4], const vx::Vec4& r, const Vec3& inside) {
    Vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    if (glm::dot(n, (p[0] + p[1] + p[2] + p[3]) * 0.25f - inside) < 0.0f) n = -n;
    const Vec2 uv[4] = {{r.x, r.w}, {r.z, r.w}, {r.z, r.y}, {r.x, r.y}};
    std::uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = m.addVertex(p[i], n, uv[i]);
    m.addTriangle(v[0], v[1], v[2]);
    m.addTriangle(v[0], v[2], v[3]);
}

// A box whose top and bottom differ in size: corners lo/hi give half-width and half-depth at the
// bottom (y0) and top (y1). Front (+z), back and sides take the given kit rectangles; the viewer's
// left edge of each face gets u0.
void taperedBox(Mesh& m, float y0, float y1, Vec2 lo, Vec2 hi, const vx::Vec4& front, const vx::Vec4& back,
                const vx::Vec4& side, const vx::Vec4& top, bool bottom) {
    const Vec3 inside(0.0f, (y0 + y1) * 0.5f, 0.0f);
    const auto b = [&](float sx, float sz) { return Vec3(sx * lo.x, y0, sz * lo.y); };
    const auto t = [&](float sx, float sz) { return Vec3(sx * hi.x, y1, sz * hi.y); };
    faceOut(m, {b(1, 1), b(-1, 1), t(-1, 1), t(1, 1)}, front, inside);
    faceOut(m, {b(-1, -1), b(1, -1), t(1, -1), t(-1, -1)}, back, inside);
    faceOut(m, {b(1, -1), b(1, 1), t(1, 1), t(1, -1)}, side, inside);
    faceOut(m, {b(-1, 1), b(-1, -1), t(-1, -1), t(-1, 1)}, side, inside);
    faceOut(m, {t(-1, -1), t(1, -1), t(1, 1), t(-1, 1)}, top, inside);
    if (bottom) faceOut(m, {b(-1, 1), b(1, 1), b(1, -1), b(-1, -1)}, top, inside);
}

MeshPtr torsoMesh() {
    auto m = std::make_shared<Mesh>();
    m->beginSubMesh();  // 0: the number on the back
    m->append(*Mesh::quad(0.24f, 0.24f), at({0.0f, 1.21f, -0.119f}));
    m->beginSubMesh();  // 1: the small number on the chest, turned to face forward
    m->append(*Mesh::quad(0.09f, 0.09f), at({-0.09f, 1.35f, 0.122f}) * glm::rotate(Mat4(1.0f), vx::kPi, Vec3(0, 1, 0)));
    m->beginSubMesh();  // 2: the shirt and the shorts
    taperedBox(*m, 0.90f, 1.47f, {0.17f, 0.10f}, {0.22f, 0.115f}, kShirtFront, kShirtBack, kShirtPlain, kShirtPlain,
               false);
    taperedBox(*m, 0.78f, 0.92f, {0.165f, 0.10f}, {0.17f, 0.10f}, kShorts, kShorts, kShorts, kShorts, true);
    m->recalculateBounds();
    return m;
}

// An arm hanging from the shoulder at its origin: the sleeve in the kit, then the bare forearm.
MeshPtr armMesh() {
    auto m = std::make_shared<Mesh>();
    m->beginSubMesh();
    m->append(*mapped(Mesh::cylinder(0.058f, 0.24f, 10), kShirtPlain), at({0, -0.12f, 0}));
    m->append(*mapped(Mesh::sphere(0.066f, 10, 6), kShirtPlain), at({0, -0.02f, 0}));
    m->beginSubMesh();
    m->append(*Mesh::cylinder(0.044f, 0.36f, 8, false), at({0, -0.41f, 0}));
    m->append(*Mesh::sphere(0.052f, 8, 6), at({0, -0.61f, 0}));
    m->recalculateBounds();
    return m;
}

// A leg from the hip at its origin: the thigh in the shorts, the shin in the sock, then the boot.
MeshPtr legMesh() {
    auto m = std::make_shared<Mesh>();
    m->beginSubMesh();
    m->append(*mapped(Mesh::cylinder(0.085f, 0.32f, 10), kShorts), at({0, -0.15f, 0}));
    m->append(*mapped(Mesh::cylinder(0.062f, 0.52f, 10), kSocks), at({0, -0.56f, 0}));
    m->beginSubMesh();
    m->append(*Mesh::box({0.10f, 0.08f, 0.25f}), at({0, -0.82f, 0.04f}));
    m->recalculateBounds();
    return m;
}

// The head on its neck, from the top of the shirt: skin, then a cap of hair over the top and back.
MeshPtr headMesh() {
    auto m = std::make_shared<Mesh>();
    m->beginSubMesh();
    m->append(*Mesh::cylinder(0.05f, 0.12f, 8, false), at({0, 0.05f, 0}));
    m->append(*Mesh::sphere(0.115f, 12, 8), at({0, 0.19f, 0}));
    m->beginSubMesh();
    const MeshPtr ball = Mesh::sphere(0.121f, 12, 8);
    Mesh cap;
    for (std::size_t i = 0; i + 2 < ball->indices.size(); i += 3) {
        // Keep the top, and the back down to the nape.
        bool keep = true;
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = ball->positions[ball->indices[i + k]];
            keep = keep && (p.y > 0.02f || (p.z < -0.03f && p.y > -0.06f));
        }
        if (!keep) continue;
        std::uint32_t v[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t j = ball->indices[i + k];
            v[k] = cap.addVertex(ball->positions[j], ball->normals[j], ball->uvs[j]);
        }
        cap.addTriangle(v[0], v[1], v[2]);
    }
    m->append(cap, at({0, 0.205f, -0.012f}));
    m->recalculateBounds();
    return m;
}

struct Shapes {
    MeshPtr torso = torsoMesh(), arm = armMesh(), leg = legMesh(), head = headMesh();
};

const Shapes& shapes() {
    static const Shapes s;
    return s;
}

vx::MeshRenderer& part(FigureParts& parts, const char* name, const Vec3& position, const MeshPtr& mesh,
                       std::vector<vx::MaterialPtr> materials, float rollDegrees = 0.0f) {
    vx::GameObject& go = vx::GameObject::create(name, &parts.root->transform());
    go.transform().setLocalPosition(position);
    go.transform().setLocalEulerAngles({0.0f, 0.0f, rollDegrees});
    auto& r = go.addComponent<vx::MeshRenderer>();
    r.setMesh(mesh);
    r.setMaterials(std::move(materials));
    parts.renderers.push_back(&r);
    return r;
}

}  // namespace

FigureParts buildFigure(const std::string& name, const FigureLook& look, vx::Transform* parent) {
    FigureParts parts;
    parts.root = &vx::GameObject::create(name, parent);
    const Shapes& s = shapes();

    parts.kit = vx::Material::create("Diffuse", look.kit);
    parts.kit->setSpecular(0.1f);
    parts.backNumber = vx::Material::create("Transparent/Cutout/Diffuse", look.backNumber);
    parts.frontNumber = vx::Material::create("Transparent/Cutout/Diffuse", look.frontNumber);
    const auto skin = vx::Material::create("Diffuse", nullptr, look.skin);
    const auto hair = vx::Material::create("Diffuse", nullptr, look.hair);
    const auto boots = vx::Material::create("Diffuse", nullptr, {0.08f, 0.08f, 0.09f, 1.0f});
    boots->setSpecular(0.4f);

    parts.torso = &part(parts, "Torso", Vec3(0.0f), s.torso, {parts.backNumber, parts.frontNumber, parts.kit});
    part(parts, "Head", {0.0f, 1.47f, 0.0f}, s.head, {skin, hair});
    part(parts, "Arm Left", {-0.245f, 1.43f, 0.0f}, s.arm, {parts.kit, skin}, -7.0f);
    part(parts, "Arm Right", {0.245f, 1.43f, 0.0f}, s.arm, {parts.kit, skin}, 7.0f);
    part(parts, "Leg Left", {-0.095f, 0.86f, 0.0f}, s.leg, {parts.kit, boots}, -2.0f);
    part(parts, "Leg Right", {0.095f, 0.86f, 0.0f}, s.leg, {parts.kit, boots}, 2.0f);

    // A soft contact shadow at the feet, under the one the sun throws.
    auto& contact = parts.root->addComponent<vx::BlobShadow>();
    contact.setRadius(0.38f);
    contact.setOpacity(0.3f);
    return parts;
}

}  // namespace content
