#include "content/props/Stadium.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "content/art/DuelArt.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content {

namespace {

using vx::Mesh;
using vx::Vec2;
using vx::Vec3;

constexpr float kHalfWidth = kPitchWidth * 0.5f;
constexpr float kLineWidth = 0.12f;        // metres
constexpr float kLineY = 0.008f;           // lines lie just above the grass
constexpr float kStripe = 5.5f;            // width of one mown stripe, metres: the goal area's depth
constexpr float kGrassTile = 8 * kStripe;  // the grass texture holds eight stripes
constexpr float kCrowdTile = 18.0f;        // metres per crowd tile: 32 rows of 0.56 m
constexpr float kRunOff = 9.0f;            // grass beyond the goal lines and touchlines, metres
constexpr float kRim = 1.0f;               // the dark band along the top of a stand, metres
constexpr float kAisleSpacing = 14.0f;     // metres between stairways
constexpr float kAisleWidth = 1.1f;

// The pixels are made when the texture is first drawn.
vx::TexturePtr texture(std::string name, std::function<vx::Image()> make, bool repeat) {
    auto t = std::make_shared<vx::Texture>();
    t->name = std::move(name);
    t->make = std::move(make);
    t->repeat = repeat;
    return t;
}

vx::GameObject& piece(const char* name, vx::GameObject& root, vx::MeshPtr mesh, vx::MaterialPtr material,
                      bool castShadows) {
    vx::GameObject& go = vx::GameObject::create(name, &root.transform());
    auto& r = go.addComponent<vx::MeshRenderer>();
    mesh->recalculateBounds();
    r.setMesh(std::move(mesh));
    r.setMaterial(std::move(material));
    r.setCastShadows(castShadows);
    return go;
}

// A flat face given by its corners (any order round the outline) and the way it faces.
void face(Mesh& m, const Vec3 (&p)[4], const Vec2 (&uv)[4], const Vec3& normal) {
    const std::uint32_t a = m.addVertex(p[0], normal, uv[0]), b = m.addVertex(p[1], normal, uv[1]),
                        c = m.addVertex(p[2], normal, uv[2]), d = m.addVertex(p[3], normal, uv[3]);
    m.addTriangle(a, b, c);
    m.addTriangle(a, c, d);
}

// ---- the pitch markings, in (x, z) on the ground ----
// Each line is a band kLineBand wide whose texture holds the painted line in its middle
// (kLineWidth) with soft edges: far away, where the real line is thinner than a pixel, the band's
// mipmaps fade it to a faint stroke instead of breaking it into dashes.

constexpr float kLineBand = 0.6f;  // metres

vx::Image lineProfile() {
    constexpr int w = 64;
    vx::Image image(w, 4);
    for (int x = 0; x < w; ++x) {
        const float d = std::fabs((x + 0.5f) / w - 0.5f) * kLineBand;  // metres from the line's middle
        const float a = std::clamp((kLineWidth * 0.5f + 0.01f - d) / 0.02f, 0.0f, 1.0f);
        for (int y = 0; y < 4; ++y) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return image;
}

void strip(Mesh& m, Vec2 a, Vec2 b) {
    const Vec2 d = glm::normalize(b - a);
    const Vec2 s = Vec2(-d.y, d.x) * (kLineBand * 0.5f);
    a -= d * (kLineWidth * 0.5f);  // square ends that meet at the corners
    b += d * (kLineWidth * 0.5f);
    const float along = glm::distance(a, b) / kLineBand;
    const auto at = [](Vec2 q) { return Vec3(q.x, kLineY, q.y); };
    face(m, {at(a - s), at(a + s), at(b + s), at(b - s)}, {Vec2(0, 0), Vec2(1, 0), Vec2(1, along), Vec2(0, along)},
         {0, 1, 0});
}

void arc(Mesh& m, Vec2 c, float r, float fromDeg, float toDeg) {
    const int segments = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 4.0f));
    const auto at = [&](float deg, float rr) {
        const float t = deg * vx::kDeg2Rad;
        return Vec3(c.x + rr * std::cos(t), kLineY, c.y + rr * std::sin(t));
    };
    const float in = r - kLineBand * 0.5f, out = r + kLineBand * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / static_cast<float>(segments);
        face(m, {at(a0, in), at(a0, out), at(a1, out), at(a1, in)}, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)},
             {0, 1, 0});
    }
}

void spot(Mesh& m, Vec2 c, float r) {
    const int segments = 16;
    const Vec2 paint(0.5f, 0.0f);  // the middle of the line texture: solid
    const std::uint32_t centre = m.addVertex({c.x, kLineY, c.y}, {0, 1, 0}, paint);
    std::uint32_t prev = 0;
    for (int i = 0; i <= segments; ++i) {
        const float t = 2.0f * vx::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const std::uint32_t v = m.addVertex({c.x + r * std::cos(t), kLineY, c.y + r * std::sin(t)}, {0, 1, 0}, paint);
        if (i > 0) m.addTriangle(centre, prev, v);
        prev = v;
    }
}

// One end of the pitch: goal line at z = line, the pitch lying toward z + inward (inward = -1 or +1).
void pitchEnd(Mesh& m, float line, float inward) {
    const float postX = 3.66f;
    const auto z = [&](float d) { return line + inward * d; };
    strip(m, {-kHalfWidth, line}, {kHalfWidth, line});
    for (const float depth : {16.5f, 5.5f}) {  // penalty area and goal area
        const float x = postX + (depth == 16.5f ? 16.5f : 5.5f);
        strip(m, {-x, z(depth)}, {x, z(depth)});
        strip(m, {-x, line}, {-x, z(depth)});
        strip(m, {x, line}, {x, z(depth)});
    }
    spot(m, {0.0f, z(11.0f)}, 0.11f);
    // The arc outside the penalty area: the part of the 9.15 m circle round the spot beyond 16.5 m.
    const float half = std::acos(5.5f / 9.15f) * vx::kRad2Deg;
    const float centre = inward < 0 ? 270.0f : 90.0f;
    arc(m, {0.0f, z(11.0f)}, 9.15f, centre - half, centre + half);
    // Corner arcs of 1 m, a quarter each, turned into the pitch.
    for (const float side : {-1.0f, 1.0f}) {
        const float from = inward < 0 ? (side > 0 ? 180.0f : 270.0f) : (side > 0 ? 90.0f : 0.0f);
        arc(m, {side * kHalfWidth, line}, 1.0f, from, from + 90.0f);
    }
}

vx::MeshPtr pitchLines() {
    auto m = std::make_shared<Mesh>();
    pitchEnd(*m, 0.0f, -1.0f);
    pitchEnd(*m, -kPitchLength, 1.0f);
    for (const float side : {-1.0f, 1.0f}) strip(*m, {side * kHalfWidth, 0.0f}, {side * kHalfWidth, -kPitchLength});
    const float middle = -kPitchLength * 0.5f;
    strip(*m, {-kHalfWidth, middle}, {kHalfWidth, middle});
    arc(*m, {0.0f, middle}, 9.15f, 0.0f, 360.0f);
    spot(*m, {0.0f, middle}, 0.15f);
    return m;
}

vx::MeshPtr grass() {
    // Stripes run across the pitch, parallel to the goal lines, with a boundary on each goal line:
    // u follows z so the texture's stripes (across its x) fall across the pitch.
    auto m = std::make_shared<Mesh>();
    const float x0 = -kHalfWidth - kRunOff, x1 = kHalfWidth + kRunOff;
    const float z0 = -kPitchLength - kRunOff, z1 = kGoalEndRunOff;
    const auto uv = [](float x, float z) { return Vec2(-z / kGrassTile, x / kGrassTile); };
    face(*m, {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, {uv(x0, z0), uv(x1, z0), uv(x1, z1), uv(x0, z1)},
         {0, 1, 0});
    return m;
}

// ---- stands ----

// A stand whose front row runs from a to b on the ground, rising away from the pitch along `out`.
// Seats go into `seats`, the front wall, the rim along the top and the ends into `concrete`.
void stand(Mesh& seats, Mesh& concrete, Vec3 a, Vec3 b, Vec3 out) {
    const Vec3 up(0, 1, 0);
    const float length = glm::distance(a, b);
    const Vec3 fa = a + up * kStandFront, fb = b + up * kStandFront;
    const Vec3 ba = fa + out * kStandDepth + up * kStandRise, bb = fb + out * kStandDepth + up * kStandRise;
    const float slope = std::sqrt(kStandDepth * kStandDepth + kStandRise * kStandRise);
    const Vec3 seatNormal = glm::normalize(-out * kStandRise + up * kStandDepth);
    const float u1 = length / kCrowdTile, v1 = slope / kCrowdTile;
    face(seats, {fa, fb, bb, ba}, {Vec2(0, v1), Vec2(u1, v1), Vec2(u1, 0), Vec2(0, 0)}, seatNormal);

    const Vec2 none[4] = {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    // Stairways up the stand and a walkway across it, laid just over the seats.
    const Vec3 lift = seatNormal * 0.04f;
    const Vec3 along = glm::normalize(b - a), rise = (ba - fa) / slope;
    const int flights = std::max(1, static_cast<int>(length / kAisleSpacing));
    for (int i = 1; i < flights; ++i) {
        const Vec3 p = fa + along * (length * static_cast<float>(i) / static_cast<float>(flights)) + lift;
        const Vec3 w = along * (kAisleWidth * 0.5f);
        face(concrete, {p - w, p + w, p + w + rise * slope, p - w + rise * slope}, none, seatNormal);
    }
    const Vec3 walk = fa + rise * (slope * 0.55f) + lift;
    face(concrete, {walk, walk + along * length, walk + along * length + rise * kAisleWidth, walk + rise * kAisleWidth},
         none, seatNormal);

    face(concrete, {a, b, fb, fa}, none, -out);  // the front wall
    const Vec3 ta = ba + up * kRim, tb = bb + up * kRim;
    face(concrete, {ba, bb, tb, ta}, none, -out);  // the rim, facing the pitch
    const Vec3 ra = ba + out * 1.5f, rb = bb + out * 1.5f;
    face(concrete, {ta, tb, rb + up * kRim, ra + up * kRim}, none, up);   // the top of the rim
    face(concrete, {ra, rb, rb + up * kRim, ra + up * kRim}, none, out);  // the back
    face(concrete, {a + out * (kStandDepth + 1.5f), b + out * (kStandDepth + 1.5f), rb, ra}, none, out);
    // The two ends: the triangle under the seats, closed off.
    for (const auto& [p, f, t, sign] : {std::tuple{a, fa, ba, -1.0f}, std::tuple{b, fb, bb, 1.0f}}) {
        const Vec3 bottomBack = p + out * (kStandDepth + 1.5f);
        const Vec3 topBack = t + out * 1.5f + up * kRim;
        face(concrete, {p, bottomBack, topBack, f}, none, along * sign);
        face(concrete, {f, topBack, t + up * kRim, t}, none, along * sign);
    }
}

// A run of boards 0.9 m high from a to b, the printed side facing `facing`.
void boards(Mesh& m, Vec3 a, Vec3 b, Vec3 facing) {
    const float h = 0.9f, metresPerTile = 16.0f;
    const Vec3 up(0, 1, 0);
    const float u = glm::distance(a, b) / metresPerTile;
    face(m, {a, b, b + up * h, a + up * h}, {Vec2(0, 1), Vec2(u, 1), Vec2(u, 0), Vec2(0, 0)}, facing);
    const Vec3 back = -facing * 0.15f;
    const Vec2 dark[4] = {Vec2(0, 0.995f), Vec2(0, 0.995f), Vec2(0, 0.995f), Vec2(0, 0.995f)};  // the black edge
    face(m, {a + up * h, b + up * h, b + up * h + back, a + up * h + back}, dark, up);
    // Printed on the back too, reading left to right from behind: the back camera looks over them.
    face(m, {b + back, a + back, a + back + up * h, b + back + up * h},
         {Vec2(0, 1), Vec2(u, 1), Vec2(u, 0), Vec2(0, 0)}, -facing);
}

}  // namespace

StadiumParts buildStadium() {
    StadiumParts parts;
    vx::GameObject& root = vx::GameObject::create("Stadium");
    parts.root = &root;

    parts.lighting = &root.addComponent<vx::RenderSettings>();
    vx::Lighting& light = parts.lighting->lighting();
    light.skyTexture = vx::art::duelTextureOf("Sky", false);
    // The afternoon sun stands high behind the left shoulder of a kicker facing the goal, so
    // shadows fall forward and to the right, toward the goal.
    light.sunDirection = glm::normalize(Vec3(0.35f, -0.85f, 0.4f));

    auto grassMaterial = vx::Material::create("Diffuse", vx::art::duelTextureOf("Grass", true),
                                              {0.86f, 0.92f, 0.84f, 1.0f});
    grassMaterial->setSpecular(0.0f);
    piece("Pitch", root, grass(), grassMaterial, false);

    auto lineTexture = texture("Pitch Line", lineProfile, true);
    auto lineMaterial = vx::Material::create("Transparent/Diffuse", lineTexture, {0.96f, 0.97f, 0.95f, 1.0f});
    lineMaterial->setSpecular(0.0f);
    lineMaterial->setRenderQueue(2400);  // paint on the grass, under the shadows
    piece("Pitch Lines", root, pitchLines(), lineMaterial, false);

    // Stands behind both goals and along both touchlines, the corners closed by the end stands.
    auto seats = std::make_shared<Mesh>();
    auto concrete = std::make_shared<Mesh>();
    const float endFront = kRunOff + 0.5f, sideFront = kHalfWidth + kRunOff + 0.5f;
    const float endWidth = sideFront + kStandDepth + 1.5f;
    stand(*seats, *concrete, {-endWidth, 0, kEndStandFront}, {endWidth, 0, kEndStandFront}, {0, 0, 1});
    stand(*seats, *concrete, {endWidth, 0, -kPitchLength - endFront}, {-endWidth, 0, -kPitchLength - endFront},
          {0, 0, -1});
    for (const float side : {-1.0f, 1.0f})
        stand(*seats, *concrete, {side * sideFront, 0, -kPitchLength - endFront}, {side * sideFront, 0, kEndStandFront},
              {side, 0, 0});
    auto crowd = vx::Material::create("Diffuse", vx::art::duelTextureOf("Crowd", true),
                                      {0.85f, 0.85f, 0.88f, 1.0f});
    crowd->setSpecular(0.0f);
    piece("Stands", root, seats, crowd, false);
    auto concreteMaterial = vx::Material::create("Diffuse", nullptr, {0.30f, 0.33f, 0.40f, 1.0f});
    concreteMaterial->setSpecular(0.05f);
    piece("Stand Walls", root, concrete, concreteMaterial, false);

    auto board = std::make_shared<Mesh>();
    const float boardZ = 5.0f, boardX = kHalfWidth + 4.0f;
    // Behind the goal we defend the boards stand against the end stand, behind the back camera
    // (never more than 18.3 m from the goal centre): nearer, one board filled the bottom of the view.
    const float defendedBoardZ = kEndStandFront - 0.3f;
    boards(*board, {-28, 0, defendedBoardZ}, {28, 0, defendedBoardZ}, {0, 0, -1});
    boards(*board, {28, 0, -kPitchLength - boardZ}, {-28, 0, -kPitchLength - boardZ}, {0, 0, 1});
    for (const float side : {-1.0f, 1.0f}) {
        // Printed to read left to right from the pitch.
        const Vec3 a{side * boardX, 0, side > 0 ? -2.0f : -kPitchLength + 2.0f};
        const Vec3 b{side * boardX, 0, side > 0 ? -kPitchLength + 2.0f : -2.0f};
        boards(*board, a, b, {-side, 0, 0});
    }
    auto boardMaterial = vx::Material::create("Diffuse", vx::art::duelTextureOf("Boards", true));
    boardMaterial->setSpecular(0.2f);
    piece("Boards", root, board, boardMaterial, true);
    return parts;
}

}  // namespace content
