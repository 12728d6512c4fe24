/*
 * Checks that collider shapes stand in the physics world where their sizes, axes, offsets and
 * transforms put them. Small builder functions each put one shape on an object, and a table pairs
 * them with a ray and the distance at which it must meet the surface. Further tests move a static
 * collider after the world has taken it in, and give mesh colliders input they have to refuse with
 * a log line. Each case makes its own PhysicsScene, so no body is carried over to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

using namespace vx;
using namespace vx::test;

namespace {

const std::vector<Vec3> kQuad = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
const std::vector<std::uint32_t> kQuadTriangles = {0, 1, 2, 0, 2, 3};

// The rays come along z, which is not scaled, yet the expected distance of 4 means a radius of 1:
// the largest scale counts in every direction, so the shape stays a sphere.
void scaledSphere(GameObject& go) {
    go.transform().setLocalScale({2, 1, 1});
    go.addComponent<SphereCollider>();
}
void box123(GameObject& go) { go.addComponent<BoxCollider>().setSize({1, 2, 3}); }
void thinBox(GameObject& go) { go.addComponent<BoxCollider>().setSize({2, 2, 0.01f}); }
void boxOffCentre(GameObject& go) { go.addComponent<BoxCollider>().setCenter({0, 0, 1}); }
void turnedBox(GameObject& go) {
    go.transform().setEulerAngles({0, 90, 0});
    go.addComponent<BoxCollider>().setSize({1, 1, 4});
}
void capsuleAlongX(GameObject& go) {
    auto& c = go.addComponent<CapsuleCollider>();
    c.setDirection(AxialCollider::Axis::X);
    c.setRadius(0.2f);
}
void cylinderAlongZ(GameObject& go) {
    auto& c = go.addComponent<CylinderCollider>();
    c.setDirection(AxialCollider::Axis::Z);
    c.setRadius(0.3f);
    c.setHeight(1.0f);
}
void post(GameObject& go) {
    auto& c = go.addComponent<CylinderCollider>();
    c.setRadius(0.06f);
    c.setHeight(2.44f);
}
void quad(GameObject& go) { go.addComponent<MeshCollider>().setMesh(kQuad, kQuadTriangles); }
void wideQuad(GameObject& go) {
    go.transform().setLocalScale({3, 1, 1});
    quad(go);
}

// Each shape, built on an object at the origin, meets a ray at its surface.
TEST(ColliderTest, ShapesMeetRaysAtTheirSurfaces) {
    // Distances run from the ray's start to the near surface. The turned box is 4 long in z and a
    // quarter turn about y lays it along x, so 5 - 2 = 3. The thin box must give 5 - 0.005 =
    // 4.995, and the tolerance of 0.002 is tight enough to tell that from its centre. The widened
    // mesh is hit at x = 2.5, outside its unscaled edge at 1.
    const struct {
        const char* name;
        void (*build)(GameObject&);
        Vec3 from, direction;
        float distance;
    } cases[] = {
        {"sphere scaled by 2", scaledSphere, {0, 0, -5}, {0, 0, 1}, 4.0f},
        {"box front", box123, {0, 0, -5}, {0, 0, 1}, 3.5f},
        {"box side", box123, {-5, 0, 0}, {1, 0, 0}, 4.5f},
        {"thin box", thinBox, {0, 0, -5}, {0, 0, 1}, 4.995f},
        {"box off centre", boxOffCentre, {0, 0, -5}, {0, 0, 1}, 5.5f},
        {"turned box", turnedBox, {-5, 0, 0}, {1, 0, 0}, 3.0f},
        {"capsule along x, end", capsuleAlongX, {-5, 0, 0}, {1, 0, 0}, 4.0f},
        {"capsule along x, side", capsuleAlongX, {0, 0, -5}, {0, 0, 1}, 4.8f},
        {"cylinder along z, flat end", cylinderAlongZ, {0, 0, -5}, {0, 0, 1}, 4.5f},
        {"cylinder along z, side", cylinderAlongZ, {0, -5, 0}, {0, 1, 0}, 4.7f},
        {"post", post, {-5, 0, 0}, {1, 0, 0}, 4.94f},
        {"mesh front", quad, {0, 0, -5}, {0, 0, 1}, 5.0f},
        {"mesh back", quad, {0, 0, 5}, {0, 0, -1}, 5.0f},
        {"mesh widened by scale", wideQuad, {2.5f, 0, -5}, {0, 0, 1}, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& go = GameObject::create("Shape");
        c.build(go);
        RaycastHit hit;
        // No step has run yet, so the ray test itself must see a collider that was only just
        // added.
        ASSERT_TRUE(Physics::raycast(c.from, c.direction, 10.0f, hit));
        EXPECT_EQ(hit.gameObject, &go);
        EXPECT_EQ(hit.collider, go.getComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        // Holds for the mesh hit from behind too, so its normal has to turn toward the ray
        // whatever the triangle's winding.
        EXPECT_LT(glm::dot(hit.normal, c.direction), -0.99f) << "facing the ray";
    }
}

TEST(ColliderTest, StaticColliderFollowsItsTransformWhenMoved) {
    PhysicsScene s;
    GameObject& post = GameObject::create("Post");
    post.addComponent<BoxCollider>().setSize({0.2f, 4, 0.2f});
    Rigidbody& ball = s.ball({2, 1, 0});
    ball.setUseGravity(false);
    s.steps(1);
    post.transform().setPosition({2, 0, 3});  // a designer drags the post
    ball.setVelocity({0, 0, 10});
    s.steps(60);
    // Unhindered, the ball would cover 10 m/s * 0.48 s = 4.8 m and end well past the post at z =
    // 3.
    EXPECT_LT(ball.position().z, 3.0f) << "the moved post stops the ball";
    RaycastHit hit;
    // Cast at height 1.5, above the ball flying at height 1, so that the post is what it meets.
    EXPECT_TRUE(Physics::raycast(Vec3(2, 1.5f, -5), Vec3(0, 0, 1), 20.0f, hit));
    EXPECT_EQ(hit.gameObject, &post);
}

TEST(ColliderTest, MeshOnADynamicBodyIsLeftOutWithALogLine) {
    LogCapture log;
    PhysicsScene s;
    s.ground();
    GameObject& go = GameObject::create("Flying net");
    go.transform().setPosition({0, 1, 0});
    go.addComponent<MeshCollider>().setMesh(kQuad, kQuadTriangles);
    Rigidbody& rb = go.addComponent<Rigidbody>();
    s.steps(60);
    EXPECT_TRUE(log.contains("a triangle mesh cannot move with a dynamic rigid body"));
    // From 1 m up, 60 steps of 8 ms give a free fall of about 1.13 m, just enough to show the body
    // below the pitch's top.
    EXPECT_LT(rb.position().y, 0.0f) << "nothing of it collides";
}

TEST(ColliderTest, TrianglesNamingMissingVerticesAreDropped) {
    LogCapture log;
    PhysicsScene s;
    auto& mesh = GameObject::create("Net").addComponent<MeshCollider>();
    // The second triangle names vertex 9 where only 0 to 3 exist, and the lone 1 at the end is a
    // triangle cut short; each counts as one dropped.
    mesh.setMesh(kQuad, {0, 1, 2, 0, 2, 9, 1});
    EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(log.contains("2 triangle(s) with missing vertices dropped"));
}

}  // namespace
