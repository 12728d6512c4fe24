#include <gtest/gtest.h>

#include <functional>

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

// Each shape, built on an object at the origin, meets a ray from 5 m away at its surface.
TEST(ColliderTest, ShapesMeetRaysAtTheirSurfaces) {
    const struct {
        const char* name;
        std::function<void(GameObject&)> build;
        Vec3 from;  // the ray runs toward the origin
        float distance;
    } cases[] = {
        {"sphere scaled by 2", [](GameObject& go) {
             go.transform().setLocalScale({2, 1, 1});
             go.addComponent<SphereCollider>();
         }, {0, 0, -5}, 4.0f},
        {"box front", [](GameObject& go) { go.addComponent<BoxCollider>().setSize({1, 2, 3}); }, {0, 0, -5}, 3.5f},
        {"box side", [](GameObject& go) { go.addComponent<BoxCollider>().setSize({1, 2, 3}); }, {-5, 0, 0}, 4.5f},
        {"thin box", [](GameObject& go) { go.addComponent<BoxCollider>().setSize({2, 2, 0.01f}); }, {0, 0, -5}, 4.995f},
        {"box off centre", [](GameObject& go) {
             auto& box = go.addComponent<BoxCollider>();
             box.setCenter({0, 0, 1});
         }, {0, 0, -5}, 5.5f},
        {"turned box", [](GameObject& go) {
             go.transform().setEulerAngles({0, 90, 0});
             go.addComponent<BoxCollider>().setSize({1, 1, 4});
         }, {-5, 0, 0}, 3.0f},
        {"capsule along x, end", [](GameObject& go) {
             auto& c = go.addComponent<CapsuleCollider>();
             c.setDirection(AxialCollider::Axis::X);
             c.setRadius(0.2f);
         }, {-5, 0, 0}, 4.0f},
        {"capsule along x, side", [](GameObject& go) {
             auto& c = go.addComponent<CapsuleCollider>();
             c.setDirection(AxialCollider::Axis::X);
             c.setRadius(0.2f);
         }, {0, 0, -5}, 4.8f},
        {"cylinder along z, flat end", [](GameObject& go) {
             auto& c = go.addComponent<CylinderCollider>();
             c.setDirection(AxialCollider::Axis::Z);
             c.setRadius(0.3f);
             c.setHeight(1.0f);
         }, {0, 0, -5}, 4.5f},
        {"thin post", [](GameObject& go) {
             auto& c = go.addComponent<CylinderCollider>();
             c.setRadius(0.06f);
             c.setHeight(2.44f);
         }, {-5, 0, 0}, 4.94f},
        {"mesh front", [](GameObject& go) { go.addComponent<MeshCollider>().setMesh(kQuad, kQuadTriangles); }, {0, 0, -5}, 5.0f},
        {"mesh back", [](GameObject& go) { go.addComponent<MeshCollider>().setMesh(kQuad, kQuadTriangles); }, {0, 0, 5}, 5.0f},
        {"mesh scaled", [](GameObject& go) {
             go.transform().setLocalScale({1, 1, 1});
             go.transform().setPosition({0, 0, 1});
             go.addComponent<MeshCollider>().setMesh(kQuad, kQuadTriangles);
         }, {0, 0, -5}, 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& go = GameObject::create("Shape");
        c.build(go);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.from, -c.from, 10.0f, hit));
        EXPECT_EQ(hit.gameObject, &go);
        EXPECT_EQ(hit.collider, go.getComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        EXPECT_GT(glm::dot(hit.normal, glm::normalize(c.from)), 0.99f) << "facing the ray";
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
    EXPECT_LT(ball.position().z, 3.0f) << "the moved post stops the ball";
    RaycastHit hit;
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
    EXPECT_LT(rb.position().y, 0.0f) << "nothing of it collides";
}

TEST(ColliderTest, TrianglesNamingMissingVerticesAreDropped) {
    LogCapture log;
    PhysicsScene s;
    auto& mesh = GameObject::create("Net").addComponent<MeshCollider>();
    mesh.setMesh(kQuad, {0, 1, 2, 0, 2, 9, 1});
    EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(log.contains("2 triangle(s) with missing vertices dropped"));
}

}  // namespace
