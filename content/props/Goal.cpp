/*
 * Builds the goal as a tree of objects under one root and hands back pointers to the parts that
 * other code moves, tests or recolours. The frame, net and backdrop get colliders, while the zone
 * boxes, highlights and icon are renderers only, so the ball passes through them. buildGoal
 * creates the root first, because each helper hangs its objects on it, and the helpers that take
 * GoalParts fill in their own fields. Sizes come from the constants in the headers, with +z
 * running from the goal line into the net and the pitch on the -z side.
 */
#include "content/props/Goal.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/art/DuelArt.h"
#include "match/Area.h"
#include "match/Pole.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using vx::Vec3;

constexpr float kHalfWidth = kGoalWidth * 0.5f;
// 2.44 + 0.06 = 2.50 m, which leaves the bar's lower edge exactly at the goal height.
constexpr float kFrameY = kGoalHeight + kPostRadius;  // height of the crossbar's axis
constexpr float kNetBackTop = 2.0f;                   // the net's roof slopes down to this height at the back
constexpr float kNetMesh = 0.48f;                     // metres covered by one tile of the net texture

// The position is in the parent's space, so a child of the icon is placed relative to the icon and
// moves with it.
vx::GameObject& child(const char* name, vx::GameObject& parent, const Vec3& position) {
    vx::GameObject& go = vx::GameObject::create(name, &parent.transform());
    go.transform().setLocalPosition(position);
    return go;
}

// A null material leaves the renderer without one, which is how the zone boxes stay unseen.
vx::MeshRenderer& visual(vx::GameObject& go, vx::MeshPtr mesh, vx::MaterialPtr material) {
    auto& r = go.addComponent<vx::MeshRenderer>();
    r.setMesh(std::move(mesh));
    if (material) r.setMaterial(std::move(material));
    return r;
}

// One post or the crossbar. Collider and mesh share radius and length, so the ball rebounds from
// the surface that is drawn. The area is stored in the Pole, telling which part of the frame this
// is.
void framePart(vx::GameObject& goal, const char* name, const Vec3& position, float length, bool across, Area area,
               const vx::MaterialPtr& paint) {
    vx::GameObject& go = child(name, goal, position);
    go.setTag("Obstacle");
    if (across) go.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // the cylinder's axis along x
    auto& collider = go.addComponent<vx::CylinderCollider>();
    collider.setRadius(kPostRadius);
    collider.setHeight(length);
    collider.setMaterial({0.6f, 0.3f, vx::PhysicMaterialCombine::Average, vx::PhysicMaterialCombine::Average});
    visual(go, vx::Mesh::cylinder(kPostRadius, length, 16), paint);
    go.addComponent<Pole>()._myPole = area;
}

void net(GoalParts& parts) {
    vx::GameObject& go = child("Net", *parts.root, Vec3(0.0f));
    go.setTag("Net");
    // The net starts at the posts' axes, x = ±3.72, not at their inner edges, so its front edges
    // are hidden inside the posts.
    const float l = -kHalfWidth - kPostRadius, r = kHalfWidth + kPostRadius, d = kNetDepth;
    const float top = kFrameY, back = kNetBackTop;
    auto mesh = std::make_shared<vx::Mesh>();
    // Converts metres to texture repeats, keeping the mesh size even on every panel: the back is
    // 7.44 m wide, so it gets 7.44 / 0.48 = 15.5 tiles across.
    const auto tiles = [](float w, float h) { return vx::Vec2(w / kNetMesh, h / kNetMesh); };
    // Four panels follow: back, roof and the two sides. The front stays open for the ball, and
    // there is no floor. The roof falls from 2.5 m at the bar to 2.0 m at the back, so the sides
    // are not rectangles.
    mesh->addQuad({l, 0, d}, {r, 0, d}, {r, back, d}, {l, back, d}, vx::Vec2(0.0f), tiles(r - l, back));
    mesh->addQuad({l, top, 0}, {r, top, 0}, {r, back, d}, {l, back, d}, vx::Vec2(0.0f), tiles(r - l, d));
    mesh->addQuad({l, 0, d}, {l, 0, 0}, {l, top, 0}, {l, back, d}, vx::Vec2(0.0f), tiles(d, top));
    mesh->addQuad({r, 0, 0}, {r, 0, d}, {r, back, d}, {r, top, 0}, vx::Vec2(0.0f), tiles(d, top));
    mesh->recalculateBounds();

    auto netTexture = vx::art::duelTextureOf("Net", true);
    parts.netMaterial = vx::Material::create("Transparent/Diffuse", netTexture);
    // The panels are single sheets without thickness and are seen from the pitch as well as from
    // behind.
    parts.netMaterial->setDoubleSided(true);
    visual(go, mesh, parts.netMaterial).setCastShadows(false);

    auto& collider = go.addComponent<vx::MeshCollider>();
    // The collider takes the drawn triangles, so a change to the panels above changes what stops
    // the ball too.
    collider.setMesh(mesh->positions, mesh->indices);
    // A net swallows the ball: hardly any bounce, a strong grip.
    collider.setMaterial({0.05f, 1.0f, vx::PhysicMaterialCombine::Minimum, vx::PhysicMaterialCombine::Maximum});
}

// A zone box (invisible: no material) and its highlight on the goal plane.
void zone(GoalParts& parts, const char* name, float x0, float x1, float y0, float y1, const vx::MaterialPtr& flash,
          vx::MeshRenderer*& area, vx::MeshRenderer*& effect) {
    // The boxes reach a little beyond the mouth and well before the line: a fast ball's centre is
    // first seen up to half a metre past it.
    const float z0 = -0.6f, z1 = kNetDepth + 0.2f;
    // In depth each box runs from -0.6 to 2.2, so it is 2.8 m deep with its centre at z = 0.8.
    const Vec3 centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f);
    vx::GameObject& box = child((std::string("Area ") + name).c_str(), *parts.root, centre);
    area = &visual(box, vx::Mesh::box({x1 - x0, y1 - y0, z1 - z0}), nullptr);

    vx::GameObject& light = child((std::string("Effect ") + name).c_str(), *parts.root, {centre.x, centre.y, 0.03f});
    effect = &visual(light, vx::Mesh::quad(x1 - x0, y1 - y0), flash);
    effect->setCastShadows(false);
    // The highlight starts hidden, and enabling its renderer is what brings it up.
    effect->setEnabled(false);
}

// Splits the mouth into five zones that meet edge to edge. A point at x = -3, y = 2 lies in
// CornerLeft, at y = 1 in Left; x = 0, y = 2 lies in Top, but x = 0, y = 1 lies in none, since the
// middle below 1.74 m has no zone.
void zones(GoalParts& parts) {
    auto tinted = [](const vx::Vec4& colour) {
        auto m = vx::Material::create("Unlit/Transparent", nullptr, colour);
        m->setColor("_TintColor", {1.0f, 1.0f, 1.0f, 0.0f});
        m->setDoubleSided(true);
        return m;
    };
    // One material serves three highlights and the other serves two, so changing a colour on it
    // shows in every enabled highlight that shares it.
    const vx::MaterialPtr sides = tinted({1.0f, 0.88f, 0.25f, 1.0f});    // top, left, right
    const vx::MaterialPtr corners = tinted({1.0f, 0.35f, 0.12f, 1.0f});  // both corners
    // The zones end a little outside the mouth so that a ball grazing the frame still finds its zone.
    const float out = kHalfWidth + 0.15f, in = kHalfWidth - kSideZoneWidth, roof = kGoalHeight + 0.15f;
    // With in = 2.56 and roof = 2.59, this strip is 5.12 m wide and 0.85 m high.
    zone(parts, "Top", -in, in, kTopZoneFrom, roof, sides, parts.areaTop, parts.effectTop);
    zone(parts, "Left", -out, -in, -0.15f, kCornerZoneFrom, sides, parts.areaLeft, parts.effectLeft);
    zone(parts, "Right", in, out, -0.15f, kCornerZoneFrom, sides, parts.areaRight, parts.effectRight);
    zone(parts, "CornerLeft", -out, -in, kCornerZoneFrom, roof, corners, parts.areaCornerLeft, parts.effectCornerLeft);
    zone(parts, "CornerRight", in, out, kCornerZoneFrom, roof, corners, parts.areaCornerRight, parts.effectCornerRight);
}

void icon(GoalParts& parts) {
    vx::GameObject& go = child("Goal Icon", *parts.root, Vec3(0.0f));
    auto ring = vx::Material::create("Unlit/Transparent", vx::art::duelTextureOf("Goal Icon", false));
    ring->setColor("_TintColor", {1.0f, 1.0f, 1.0f, 0.5f});
    ring->setDoubleSided(true);
    visual(go, vx::Mesh::quad(1.4f, 1.4f), ring).setCastShadows(false);

    parts.centerNormal = vx::art::duelTextureOf("Goal Icon Normal", false);
    parts.centerCritical = vx::art::duelTextureOf("Goal Icon Critical", false);
    // Starts with the normal texture; both textures are kept in the parts so that the centre can
    // be switched without building the icon again.
    parts.matCenter = vx::Material::create("Unlit/Transparent", parts.centerNormal);
    parts.matCenter->setDoubleSided(true);
    // Set 1 cm toward the pitch so that the centre does not lie in the same plane as the ring and
    // flicker against it.
    vx::GameObject& centre = child("Goal Icon Center", go, {0.0f, 0.0f, -0.01f});
    visual(centre, vx::Mesh::quad(0.8f, 0.8f), parts.matCenter).setCastShadows(false);
    parts.goalIcon = &go;
}

void backdrop(GoalParts& parts) {
    const auto wall = [&](const char* name, const Vec3& centre, const Vec3& size, float pitch = 0.0f) {
        vx::GameObject& go = child(name, *parts.root, centre);
        go.transform().setLocalEulerAngles({pitch, 0.0f, 0.0f});
        go.addComponent<vx::BoxCollider>().setSize(size);
    };
    // What the stadium shows behind the goal, solid: the advertising boards and the end stand.
    // Invisible walls above and beside them keep every finger position above the pitch's horizon on
    // something the kick ray can hit.
    wall("Backdrop Boards", {0.0f, 0.45f, 5.1f}, {56.0f, 0.9f, 0.2f});
    wall("Backdrop Stand Front", {0.0f, kStandFront * 0.5f, kEndStandFront}, {120.0f, kStandFront, 0.3f});
    // The slope's angle in degrees. It is negated below because a positive turn about x would
    // lower the far edge instead of raising it.
    const float rise = std::atan2(kStandRise, kStandDepth) * vx::kRad2Deg;
    // A thin slab centred halfway along the slope, its length the hypotenuse of depth and rise, so
    // it spans from the top of the front wall to the top of the stand.
    wall("Backdrop Stand", {0.0f, kStandFront + kStandRise * 0.5f, kEndStandFront + kStandDepth * 0.5f},
         {120.0f, 0.3f, std::hypot(kStandDepth, kStandRise)}, -rise);
    wall("Backdrop Back", {0.0f, 30.0f, kBackdropDistance}, {140.0f, 60.0f, 1.0f});
    // The side walls are 100 m long and end at the back wall, which at 140 m wide reaches past
    // both, so no gap opens at the corners.
    wall("Backdrop Left", {-45.0f, 30.0f, kBackdropDistance - 50.0f}, {1.0f, 60.0f, 100.0f});
    wall("Backdrop Right", {45.0f, 30.0f, kBackdropDistance - 50.0f}, {1.0f, 60.0f, 100.0f});
}

}  // namespace

GoalParts buildGoal() {
    GoalParts parts;
    parts.root = &vx::GameObject::create("Goal");

    auto paint = vx::Material::create("Diffuse", nullptr, {0.97f, 0.97f, 0.97f, 1.0f});
    paint->setSpecular(0.5f);
    const float postX = kHalfWidth + kPostRadius;
    // The posts' axes stand one radius outside the mouth, which keeps 7.32 m clear between them.
    // They reach up to the bar's axis, so the bar covers their tops.
    framePart(*parts.root, "Post Left", {-postX, kFrameY * 0.5f, 0.0f}, kFrameY, false, Area::Left, paint);
    framePart(*parts.root, "Post Right", {postX, kFrameY * 0.5f, 0.0f}, kFrameY, false, Area::Right, paint);
    // 2 * (3.72 + 0.06) = 7.56 m, flush with the outer faces of both posts.
    framePart(*parts.root, "Crossbar", {0.0f, kFrameY, 0.0f}, 2.0f * (postX + kPostRadius), true, Area::Top, paint);
    net(parts);

    // The reference points mark the edges of the opening itself, not the axes of the frame: x =
    // ±3.66 at half height, and y = 2.44 for the top.
    parts.pointLeft = &child("Point Left", *parts.root, {-kHalfWidth, kGoalHeight * 0.5f, 0.0f});
    parts.pointRight = &child("Point Right", *parts.root, {kHalfWidth, kGoalHeight * 0.5f, 0.0f});
    parts.pointUp = &child("Point Up", *parts.root, {0.0f, kGoalHeight, 0.0f});
    parts.pointDown = &child("Point Down", *parts.root, Vec3(0.0f));
    parts.pointBack = &child("Point Back", *parts.root, {0.0f, 0.0f, kNetDepth});
    parts.endPoint = &child("End Point", *parts.root, Vec3(0.0f));
    parts.endPoint->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // up axis along +z

    zones(parts);
    icon(parts);
    backdrop(parts);
    return parts;
}

}  // namespace content
