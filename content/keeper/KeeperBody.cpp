/*
 * Turns a humanoid skeleton into a visible and touchable keeper. buildKeeperBody makes the bones
 * and glove points first, then dress hangs meshes on them; makeKeeperSolid is a separate step that
 * needs the filled bone array. Meshes are built once and shared by all keepers, while materials
 * are made for each body. Mesh and collider shapes are both given in their bone's frame, so they
 * follow the pose without further work.
 */
#include "content/keeper/KeeperBody.h"

#include <string>
#include <vector>

#include "opponents/GoalKeeperLimb.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using vx::HumanBone;
using vx::Mat4;
using vx::Mesh;
using vx::MeshPtr;
using vx::Vec2;
using vx::Vec3;
using vx::Vec4;

namespace {

// Rectangles of the kit atlas (u0, v0, u1, v1): the shirt fills v 0..0.5, the shorts 0.5..0.75,
// the socks 0.75..1.
constexpr Vec4 kShirt{0.0f, 0.02f, 1.0f, 0.48f};
// Sleeves take a patch of the shirt's own band, so they show the same cloth as the torso.
constexpr Vec4 kSleeve{0.08f, 0.2f, 0.35f, 0.48f};
constexpr Vec4 kShorts{0.1f, 0.53f, 0.9f, 0.70f};
// Like the other rectangles, this one stops short of its band's edges, which keeps texture
// filtering from picking up the neighbouring garment.
constexpr Vec4 kSocks{0.1f, 0.76f, 0.9f, 0.995f};

Mat4 at(const Vec3& p) { return glm::translate(Mat4(1.0f), p); }

// Squeezes a mesh's 0..1 texture coordinates into a rectangle: for kSleeve, (0.5, 0.5) becomes
// (0.215, 0.34). It edits the mesh it is given and returns the same pointer.
MeshPtr mapped(MeshPtr m, const Vec4& r) {
    for (Vec2& uv : m->uvs) uv = {r.x + (r.z - r.x) * uv.x, r.y + (r.w - r.y) * uv.y};
    return m;
}

// A shape moved into a bone's frame.
MeshPtr placed(const MeshPtr& shape, const Mat4& where) {
    // The transform is baked into a new mesh and the shape passed in stays as it was. The bounds
    // are then taken from the moved vertices.
    auto m = std::make_shared<Mesh>();
    m->append(*shape, where);
    m->recalculateBounds();
    return m;
}

// A limb hanging down from its joint: a capsule of that length and radius in a kit rectangle.
MeshPtr limb(float length, float radius, const Vec4& region) {
    // The capsule's height includes both round ends, so two radii are added to put the end centres
    // exactly on the two joints. An upper arm (0.30, 0.055) is 0.41 tall and reaches from 0.055
    // above its joint to 0.355 below, which lets neighbouring limbs overlap at a bend.
    return placed(mapped(Mesh::capsule(radius, length + 2.0f * radius, 12, 3), region), at({0.0f, -0.5f * length, 0.0f}));
}

MeshPtr torsoPart(const Vec3& size, float centreY, const Vec4& region) {
    // A round capsule as deep as size.z is widened along x to size.x. The chest has radius 0.115
    // and is stretched by 0.42 / 0.23, about 1.83. Scaling comes before the move, so centreY is
    // unaffected.
    return placed(mapped(Mesh::capsule(0.5f * size.z, size.y, 14, 3), region),
                  at({0.0f, centreY, 0.0f}) * glm::scale(Mat4(1.0f), {size.x / size.z, 1.0f, 1.0f}));
}

// The shared meshes of every keeper, in their bones' frames.
struct Meshes {
    MeshPtr hips, spine, chest, neck, head, hair, upperArm, lowerArm, glove, thumb, upperLeg, lowerLeg, boot;
    Meshes() {
        hips = torsoPart({0.34f, 0.26f, 0.21f}, -0.02f, kShorts);
        spine = torsoPart({0.33f, 0.26f, 0.20f}, 0.10f, kShirt);
        chest = torsoPart({0.42f, 0.30f, 0.23f}, 0.10f, kShirt);
        neck = placed(Mesh::cylinder(0.055f, 0.12f, 10), at({0.0f, 0.05f, 0.0f}));
        head = placed(Mesh::sphere(0.115f, 16, 10), at({0.0f, 0.12f, 0.01f}));
        // Slightly larger than the head but set higher and further back: its top is at 0.261
        // against the head's 0.235, while its front ends at z 0.10 against 0.125, leaving the face
        // bare.
        hair = placed(Mesh::sphere(0.12f, 16, 6), at({0.0f, 0.165f, -0.02f}) * glm::scale(Mat4(1.0f), {1.0f, 0.8f, 1.0f}));
        upperArm = limb(0.30f, 0.055f, kSleeve);
        lowerArm = limb(0.27f, 0.047f, kSleeve);
        glove = placed(Mesh::box({0.10f, 0.19f, 0.055f}), at({0.0f, -0.09f, 0.0f}));
        // Tilted by 0.5 rad about its own centre first, then moved to the glove's front edge; the
        // other order would swing it around the wrist.
        thumb = placed(Mesh::capsule(0.022f, 0.10f, 8, 2), at({0.0f, -0.05f, 0.04f}) * glm::rotate(Mat4(1.0f), 0.5f, Vec3(1, 0, 0)));
        upperLeg = limb(0.43f, 0.078f, kShorts);
        lowerLeg = limb(0.42f, 0.062f, kSocks);
        boot = placed(Mesh::box({0.10f, 0.08f, 0.27f}), at({0.0f, -0.035f, 0.06f}));
    }
};

const Meshes& meshes() {
    // Built on the first call and kept until the program ends. Every dressed keeper draws these
    // same meshes, so a change to one would show on all of them.
    static const Meshes m;
    return m;
}

void draw(vx::Transform& bone, const MeshPtr& mesh, std::vector<vx::MaterialPtr> materials) {
    auto& r = bone.gameObject().addComponent<vx::MeshRenderer>();
    r.setMesh(mesh);
    r.setMaterials(std::move(materials));
}

// A second mesh on a bone goes on a child object of its own.
void drawChild(vx::Transform& bone, const char* name, const MeshPtr& mesh, const vx::MaterialPtr& material) {
    // The child has an identity-like role only: it carries the extra renderer and moves with the
    // bone.
    vx::GameObject& go = vx::GameObject::create(name, &bone);
    draw(go.transform(), mesh, {material});
}

void dress(KeeperBody& body) {
    const Meshes& m = meshes();
    // One material covers torso, sleeves, shorts and socks, so a texture set on it dresses all of
    // them at once. Being made per body, it leaves other keepers' kits alone.
    body.kit = vx::Material::create("Diffuse");
    body.kit->setSpecular(0.1f);
    body.skin = vx::Material::create("Diffuse", nullptr, {0.80f, 0.60f, 0.46f, 1.0f});
    body.gloves = vx::Material::create("Diffuse", nullptr, {0.72f, 0.95f, 0.16f, 1.0f});  // bright keeper gloves
    body.gloves->setSpecular(0.3f);
    // Hair and boot materials aren't kept in the body; only the renderers hold them, so callers
    // can't recolour them through KeeperBody.
    auto hair = vx::Material::create("Diffuse", nullptr, {0.16f, 0.11f, 0.07f, 1.0f});
    auto boots = vx::Material::create("Diffuse", nullptr, {0.08f, 0.08f, 0.09f, 1.0f});
    auto bone = [&body](HumanBone b) -> vx::Transform& { return *body.bones[vx::index(b)]; };
    draw(bone(HumanBone::Hips), m.hips, {body.kit});
    draw(bone(HumanBone::Spine), m.spine, {body.kit});
    draw(bone(HumanBone::Chest), m.chest, {body.kit});
    draw(bone(HumanBone::Neck), m.neck, {body.skin});
    draw(bone(HumanBone::Head), m.head, {body.skin});
    drawChild(bone(HumanBone::Head), "Hair", m.hair, hair);
    for (HumanBone side : {HumanBone::LeftUpperArm, HumanBone::RightUpperArm}) draw(bone(side), m.upperArm, {body.kit});
    for (HumanBone side : {HumanBone::LeftLowerArm, HumanBone::RightLowerArm}) draw(bone(side), m.lowerArm, {body.kit});
    for (HumanBone side : {HumanBone::LeftHand, HumanBone::RightHand}) {
        draw(bone(side), m.glove, {body.gloves});
        drawChild(bone(side), "Thumb", m.thumb, body.gloves);
    }
    for (HumanBone side : {HumanBone::LeftUpperLeg, HumanBone::RightUpperLeg}) draw(bone(side), m.upperLeg, {body.kit});
    for (HumanBone side : {HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg}) draw(bone(side), m.lowerLeg, {body.kit});
    for (HumanBone side : {HumanBone::LeftFoot, HumanBone::RightFoot}) draw(bone(side), m.boot, {boots});
}

}  // namespace

// Every body part a kinematic body, so the ball bounces off the pose the animation shows.
void makeKeeperSolid(const KeeperBody& body, GoalKeeper& keeper) {
    // Gloves and kit grip the ball and take the pace off it.
    const vx::PhysicMaterial surface{0.3f, 1.0f, vx::PhysicMaterialCombine::Average, vx::PhysicMaterialCombine::Maximum};
    // Prepares a bone for its collider and is called once per bone; a second call would add
    // another rigidbody and limb.
    auto part = [&](HumanBone b) -> vx::GameObject& {
        vx::GameObject& go = body.bones[vx::index(b)]->gameObject();
        go.setTag("Player");
        auto& rb = go.addComponent<vx::Rigidbody>();
        // Kinematic, so the animation alone moves the part and a hit from the ball can't push it
        // out of the pose.
        rb.setKinematic(true);
        rb.setUseGravity(false);
        // The limb keeps a plain pointer, so the keeper has to live as long as its body parts
        // report contacts.
        go.addComponent<GoalKeeperLimb>()._keeper = &keeper;
        return go;
    };
    auto box = [&](HumanBone b, const Vec3& size, const Vec3& centre) {
        auto& c = part(b).addComponent<vx::BoxCollider>();
        c.setSize(size);
        c.setCenter(centre);
        c.setMaterial(surface);
        c.setIgnoreRaycast(true);
    };
    auto capsule = [&](HumanBone b, float radius, float length) {
        auto& c = part(b).addComponent<vx::CapsuleCollider>();
        c.setRadius(radius);
        // Same rule as for the limb meshes: an upper arm is 0.30 + 2 x 0.06 = 0.42 tall, hung from
        // its joint.
        c.setHeight(length + 2.0f * radius);
        c.setCenter({0.0f, -0.5f * length, 0.0f});
        c.setMaterial(surface);
        c.setIgnoreRaycast(true);
    };
    auto sphere = [&](HumanBone b, float radius, const Vec3& centre) {
        auto& c = part(b).addComponent<vx::SphereCollider>();
        c.setRadius(radius);
        c.setCenter(centre);
        c.setMaterial(surface);
        c.setIgnoreRaycast(true);
    };
    // These sizes follow the drawn meshes, with limbs a little thicker (0.06 against 0.055 for an
    // upper arm) and the spine box shorter, 0.22 against 0.26. The neck gets no collider. A change
    // to a mesh needs the matching change here.
    box(HumanBone::Hips, {0.34f, 0.26f, 0.21f}, {0.0f, -0.02f, 0.0f});
    box(HumanBone::Spine, {0.33f, 0.22f, 0.20f}, {0.0f, 0.10f, 0.0f});
    box(HumanBone::Chest, {0.42f, 0.30f, 0.23f}, {0.0f, 0.10f, 0.0f});
    sphere(HumanBone::Head, 0.12f, {0.0f, 0.12f, 0.01f});
    for (HumanBone b : {HumanBone::LeftUpperArm, HumanBone::RightUpperArm}) capsule(b, 0.06f, 0.30f);
    for (HumanBone b : {HumanBone::LeftLowerArm, HumanBone::RightLowerArm}) capsule(b, 0.055f, 0.27f);
    // A glove with spread fingers covers more than its mesh's outline.
    for (HumanBone b : {HumanBone::LeftHand, HumanBone::RightHand}) sphere(b, 0.11f, {0.0f, -0.09f, 0.0f});
    for (HumanBone b : {HumanBone::LeftUpperLeg, HumanBone::RightUpperLeg}) capsule(b, 0.08f, 0.43f);
    for (HumanBone b : {HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg}) capsule(b, 0.065f, 0.42f);
    for (HumanBone b : {HumanBone::LeftFoot, HumanBone::RightFoot}) box(b, {0.10f, 0.08f, 0.27f}, {0.0f, -0.035f, 0.06f});
}

KeeperBody buildKeeperBody(vx::GameObject& root, bool dressed) {
    KeeperBody body;
    body.bones = vx::Skeleton::humanoid().build(root.transform());
    for (auto [hand, name] : {std::pair{HumanBone::LeftHand, "Glove Point Left"}, std::pair{HumanBone::RightHand, "Glove Point Right"}}) {
        vx::GameObject& point = vx::GameObject::create(name, body.bones[vx::index(hand)]);
        // The same offset as the glove mesh and the hand's collider, so the point marks the centre
        // of both. It is made for an undressed body too.
        point.transform().setLocalPosition({0.0f, -0.09f, 0.0f});
        (hand == HumanBone::LeftHand ? body.gloveLeft : body.gloveRight) = &point.transform();
    }
    // Has to follow the bone build, since dress dereferences the bones. Undressed, the three
    // materials stay null.
    if (dressed) dress(body);
    return body;
}

}  // namespace content
