/*
 * Builds small scenes, runs a render list over them from a camera, and checks which group each
 * draw item lands in and in what order. Items go to an opaque, a transparent or a ground list, and
 * shadow casters are gathered separately, since an object out of view can still throw a shadow
 * into it. Some tests change the scene and build the same list again, which must replace the old
 * contents. Trails, particles and ground shadows need runtime ticks before they have anything to
 * draw, while the last test steps a particle system by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/TrailRenderer.h"

using namespace vx;

namespace {

// A camera at the origin looking along +z, as the match camera looks at the goal.
struct Scene {
    // Members are built in order and destroyed in reverse, so the runtime exists before the
    // constructor body creates objects and outlives the other members.
    Runtime rt;
    Camera* camera;
    MeshPtr box = Mesh::box(Vec3(1.0f));
    Scene() {
        rt.setScreenSize(1280, 720);
        camera = &GameObject::create("Camera").addComponent<Camera>();
    }
    // Adds a renderer with the shared unit box and returns it, so that a test can change one
    // property in the same statement. The material may be null when the caller sets its own list
    // afterwards.
    MeshRenderer& add(const std::string& name, const Vec3& at, const MaterialPtr& material) {
        GameObject& go = GameObject::create(name);
        go.transform().setPosition(at);
        MeshRenderer& r = go.addComponent<MeshRenderer>();
        r.setMesh(box);
        r.setMaterial(material);
        return r;
    }
};

// Turns draw items back into labels by comparing material pointers, keeping the order of the
// items. The labels must run parallel to the materials, and each material should be listed once,
// or its item gets several labels. An item whose material is not listed gives no label.
std::vector<std::string> names(const std::vector<DrawItem>& items, const std::vector<const Material*>& order,
                               const std::vector<std::string>& labels) {
    std::vector<std::string> out;
    for (const DrawItem& d : items)
        for (std::size_t i = 0; i < order.size(); ++i)
            if (d.material == order[i]) out.push_back(labels[i]);
    return out;
}

}  // namespace

TEST(RenderListTest, OpaqueNearFirstTransparentFarFirstHiddenAndCulledLeftOut) {
    Scene s;
    const MaterialPtr near = Material::create("Diffuse"), far = Material::create("Diffuse"),
                      cut = Material::create("Transparent/Cutout/Diffuse"),
                      glassNear = Material::create("Transparent/Diffuse"),
                      glassFar = Material::create("Transparent/Diffuse"), hidden = Material::create("Diffuse"),
                      off = Material::create("Diffuse"), behind = Material::create("Diffuse");
    s.add("far", {0, 0, 60}, far);
    s.add("glassNear", {1, 0, 8}, glassNear);
    s.add("near", {0, 0, 5}, near);
    s.add("cut", {-1, 0, 20}, cut);
    s.add("glassFar", {0, 0, 30}, glassFar);
    s.add("hidden", {0, 0, 6}, hidden).gameObject().setActive(false);
    s.add("off", {0, 0, 7}, off).setEnabled(false);
    s.add("behind", {0, 0, -10}, behind).setCastShadows(false);

    RenderList list;
    list.build(*s.camera);
    const std::vector<const Material*> all = {near.get(),     far.get(),    cut.get(), glassNear.get(),
                                              glassFar.get(), hidden.get(), off.get(), behind.get()};
    const std::vector<std::string> labels = {"near", "far", "cut", "glassNear", "glassFar", "hidden", "off", "behind"};
    // The cutout material at z = 20 sorts with the opaque ones, between 5 and 60.
    EXPECT_EQ(names(list.opaque(), all, labels), (std::vector<std::string>{"near", "cut", "far"}));
    // The order is reversed here, 30 before 8, because blending needs what lies behind to be drawn
    // already.
    EXPECT_EQ(names(list.transparent(), all, labels), (std::vector<std::string>{"glassFar", "glassNear"}));
    // A box has 12 triangles, and five of the eight boxes are listed: three opaque and two
    // transparent.
    EXPECT_EQ(list.triangleCount(), 5u * 12u);

    // Paint on the pitch: blended, but drawn with what lies on the ground, before the shadows.
    const MaterialPtr paint = Material::create("Transparent/Diffuse");
    // The queue number decides here, not the shader: glassNear uses the same shader and stays in
    // the transparent list, whose count remains 2.
    paint->setRenderQueue(2400);
    s.add("paint", {0, -0.5f, 12}, paint);
    list.build(*s.camera);
    ASSERT_EQ(list.ground().size(), 1u);
    EXPECT_EQ(list.ground()[0].material, paint.get());
    EXPECT_EQ(list.transparent().size(), 2u);
}

TEST(RenderListTest, EachSubmeshTakesItsMaterial) {
    Scene s;
    Mesh mesh;
    for (int i = 0; i < 3; ++i) {
        // Each quad gets its own submesh, so submesh 0, 1 and 2 line up with positions in the
        // material list.
        mesh.beginSubMesh();
        mesh.append(*Mesh::quad(1, 1), Mat4(1.0f));
    }
    mesh.recalculateBounds();
    const MeshPtr shared = std::make_shared<Mesh>(mesh);
    // The unit box and the null material are only placeholders, replaced before the list is built.
    MeshRenderer& r = s.add("figure", {0, 1, 5}, nullptr);
    r.setMesh(shared);
    const MaterialPtr a = Material::create(), b = Material::create("Transparent/Diffuse");
    r.setMaterials({a, b});  // the third submesh has no material and is not drawn

    RenderList list;
    list.build(*s.camera);
    ASSERT_EQ(list.opaque().size(), 1u);
    ASSERT_EQ(list.transparent().size(), 1u);
    EXPECT_EQ(list.opaque()[0].submesh, 0u);
    EXPECT_EQ(list.opaque()[0].material, a.get());
    EXPECT_EQ(list.transparent()[0].submesh, 1u);
    EXPECT_EQ(list.transparent()[0].material, b.get());
}

TEST(RenderListTest, BoundsFollowTheMovedRenderer) {
    Scene s;
    MeshRenderer& r = s.add("post", {0, 0, 0}, Material::create());
    r.setMesh(Mesh::box({0.12f, 2.44f, 0.12f}));
    GameObject& parent = GameObject::create("goal");
    // Both objects stand at the origin at this moment, so the post's local offset is zero however
    // parenting treats the world position. From here on the parent alone places it.
    r.gameObject().transform().setParent(&parent.transform());
    parent.transform().setPosition({3.66f, 1.22f, 0});
    parent.transform().setEulerAngles({0, 0, 90});  // lying along x
    parent.transform().setLocalScale(Vec3(2.0f));
    const Bounds b = r.bounds();
    EXPECT_NEAR(b.center.x, 3.66f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.22f, 1e-4f);
    // The turn lays the height along x: 2.44 times the scale 2 is 4.88. The thickness 0.12 becomes
    // 0.24 along y.
    EXPECT_NEAR(b.size().x, 4.88f, 1e-3f);
    EXPECT_NEAR(b.size().y, 0.24f, 1e-3f);
    // The box spans 1.22 to 6.10 in x, 1.10 to 1.34 in y and -0.12 to 0.12 in z. The first point
    // lies inside on all three axes, the second is too high at y = 1.5.
    EXPECT_TRUE(b.contains({5.0f, 1.3f, 0.1f}));
    EXPECT_FALSE(b.contains({3.66f, 1.5f, 0.0f}));
}

TEST(RenderListTest, ShadowCastersIncludeThoseJustOutOfView) {
    Scene s;
    s.camera->transform().setPosition({0, 2, 0});
    // A post standing just left of the view, its shadow thrown to the right into it.
    Lighting& light = GameObject::create("Light").addComponent<RenderSettings>().lighting();
    // The light falls 0.5 for each unit it travels right. The post's top is at 3 + 3 = 6, so its
    // shadow on y = 0 reaches 12 units, from x = -14 to x = -2, in front of the camera.
    light.sunDirection = glm::normalize(Vec3(1.0f, -0.5f, 0.0f));
    MeshRenderer& post = s.add("post", {-14.0f, 3.0f, 10.0f}, Material::create());
    post.setMesh(Mesh::box({0.2f, 6.0f, 0.2f}));
    // This box is in view and is the one opaque item. As it casts no shadow, the single caster
    // counted below must be the post.
    s.add("unshadowed", {0, 0.5f, 10.0f}, Material::create()).setCastShadows(false);
    RenderList list;
    list.build(*s.camera);
    EXPECT_EQ(list.opaque().size(), 1u) << "the post itself is out of view";
    EXPECT_EQ(list.shadowCasters().size(), 1u);
}

TEST(RenderListTest, TrailParticlesAndGroundShadowMakeDynamicTriangles) {
    Scene s;
    GameObject& ball = GameObject::create("Ball");
    TrailRenderer& trail = ball.addComponent<TrailRenderer>();
    BlobShadow& shadow = ball.addComponent<BlobShadow>();
    shadow.setRestHeight(0.11f);
    ParticleSystem& puff = ball.addComponent<ParticleSystem>();
    // Set before the first tick, in which the burst at time 0 goes off: 12 particles asked for, 8
    // allowed.
    puff.settings().bursts = {{0.0f, 12}};
    puff.settings().maxParticles = 8;
    s.rt.tick(1.0f / 60.0f);
    EXPECT_EQ(puff.particleCount(), 8u) << "the burst stops at the particle limit";

    // The trail needs movement over several frames to gain points. The ball ends at height 3.01
    // and z = 19.5, still ahead of the camera but far above the rest height of 0.11.
    for (int i = 0; i < 30; ++i) {
        ball.transform().setPosition({0, 0.11f + i * 0.1f, 5.0f + i * 0.5f});
        s.rt.tick(1.0f / 60.0f);
    }
    EXPECT_GT(trail.pointCount(), 10u);
    RenderList list;
    list.build(*s.camera);
    // The blob shadow is the one ground item.
    ASSERT_EQ(list.ground().size(), 1u);
    std::size_t dynamicTransparent = 0;
    // Items built from dynamic triangles carry no mesh, and each such comparison adds 1.
    for (const DrawItem& d : list.transparent()) dynamicTransparent += d.mesh == nullptr;
    EXPECT_EQ(dynamicTransparent, 2u) << "trail and particles";
    EXPECT_LT(shadow.currentOpacity(), 0.6f) << "the shadow fades as the ball rises";

    // Existing points must go at once, as no tick runs before the count is read.
    trail.setTime(0.0f);
    EXPECT_EQ(trail.pointCount(), 0u);
    // Without this the living particles would keep the transparent list from being empty.
    puff.clear();
    list.build(*s.camera);
    EXPECT_TRUE(list.transparent().empty()) << "trail time 0 hides the trail";
}

TEST(RenderListTest, ParticlesBurstLiveAndDie) {
    Runtime rt;
    // playOnAwake has to be off before the object wakes, so the settings are filled in between
    // beginBuild and endBuild.
    rt.beginBuild();
    GameObject& go = GameObject::create("Fx");
    ParticleSystem& p = go.addComponent<ParticleSystem>();
    p.settings().playOnAwake = false;
    p.settings().lifetime = {0.5f, 0.5f};
    p.settings().bursts = {{0.0f, 20}, {0.25f, 10}};
    p.settings().rate = 40.0f;
    rt.endBuild();
    rt.tick(0.0f);
    EXPECT_FALSE(p.isPlaying());
    p.play();
    // The burst of 20 plus 40 * 0.1 = 4 emitted particles gives 24.
    p.simulate(0.1f);
    EXPECT_EQ(p.particleCount(), 24u) << "the first burst and 0.1 s of emission";
    // Time is now 0.3: 40 * 0.2 = 8 more emitted and the burst of 10 at 0.25 bring 24 to 42.
    p.simulate(0.2f);
    EXPECT_EQ(p.particleCount(), 42u);
    p.stop();
    // Time is now 0.6 and a particle lives 0.5. The first burst of 20 and the 4 emitted by 0.1 are
    // dead, which leaves 42 - 24 = 18.
    p.simulate(0.3f);
    EXPECT_EQ(p.particleCount(), 18u) << "the first burst died, no more emitted";
    // The youngest particles were born by 0.3 and are gone by 0.8, well before the time of 1.1
    // reached here.
    p.simulate(0.5f);
    EXPECT_FALSE(p.isAlive());
}
