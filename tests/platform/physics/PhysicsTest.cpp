/*
 * Checks ray tests as a player's click uses them: a pixel becomes a ray from the camera, and the
 * ray reports the nearest collider that is not left out of ray tests. Each table row builds a
 * one-metre target, with or without a smaller box before it, and states what must be hit and how
 * far away. A second test covers colliders of one object that differ in being left out, and
 * directions that are not of unit length.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

using namespace vx;
using namespace vx::test;

namespace {

constexpr float kScreenW = 1280.0f, kScreenH = 720.0f, kFov = 60.0f;
const Vec3 kCamera{0, 1.5f, -10};  // looking along +z at the target 10 m away

// A camera ray through a pixel finds what stands in front of the camera, passing through what is
// left out of ray tests.
TEST(PhysicsTest, RayFromTheCameraHitsWhatItFaces) {
    // The target's near face is at z = -0.5, 9.5 m from the camera, which is why a reach of 9
    // falls short. The blocker's face is at -5.25, 4.75 m away. The top edge row aims 0.45 m up at
    // 10 m, about 28 pixels above the centre, since half the screen's height spans 10 * tan 30
    // degrees.
    const struct {
        const char* name;
        Vec2 pixel;
        bool blocker;         // a box halfway to the target
        bool blockerIgnored;  // left out of ray tests
        float maxDistance;
        const char* expected;  // nullptr: nothing hit
        float distance;
    } cases[] = {
        {"centre", {640, 360}, false, false, 100, "Target", 9.5f},
        {"centre, blocked", {640, 360}, true, false, 100, "Blocker", 4.75f},
        {"centre, blocker left out", {640, 360}, true, true, 100, "Target", 9.5f},
        {"too short", {640, 360}, false, false, 9.0f, nullptr, 0},
        {"corner", {0, 0}, false, false, 100, nullptr, 0},
        {"just inside the top edge of the target",
         {640, 360 + 0.45f / (10.0f * 0.57735f) * 360.0f},
         false,
         false,
         100,
         "Target",
         9.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& target = GameObject::create("Target");
        target.transform().setPosition({0, 1.5f, 0});
        target.addComponent<BoxCollider>();
        if (c.blocker) {
            GameObject& blocker = GameObject::create("Blocker");
            blocker.transform().setPosition({0, 1.5f, -5});
            auto& box = blocker.addComponent<BoxCollider>();
            box.setSize(Vec3(0.5f));
            box.setIgnoreRaycast(c.blockerIgnored);
        }
        const Ray ray = screenPointRay(kCamera, Quat(1, 0, 0, 0), kFov, kScreenW, kScreenH, c.pixel);
        RaycastHit hit;
        const bool found = Physics::raycast(ray, c.maxDistance, hit);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        // The hit distance runs along a slanted ray; times the direction's z it becomes depth,
        // which is the same for every pixel that meets the flat face.
        EXPECT_NEAR(hit.distance * ray.direction.z, c.distance, 1e-3f) << "measured along the ray";
        EXPECT_NEAR(hit.point.z, kCamera.z + c.distance, 1e-3f) << "on the facing side";
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
}

TEST(PhysicsTest, RayPassesALeftOutPartOfAnObject) {
    PhysicsScene s;
    GameObject& keeper = GameObject::create("Keeper");
    auto& glove = keeper.addComponent<BoxCollider>();
    // Its front face at z = -1.5 lies before the body's at -0.5, so a ray that did not pass it
    // would stop at 3.5 instead of 4.5.
    glove.setCenter({0, 0, -1});
    glove.setIgnoreRaycast(true);
    auto& body = keeper.addComponent<BoxCollider>();
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in metres and not in multiples of
    // the direction, which would give 2.25.
    ASSERT_TRUE(Physics::raycast(Vec3(0, 0, -5), Vec3(0, 0, 2), 10.0f, hit)) << "direction need not be unit length";
    EXPECT_EQ(hit.collider, &body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::raycast(Vec3(0, 0, -5), Vec3(0.0f), 10.0f, hit)) << "no direction, no hit";
}

}  // namespace
