/*
 * Pins down the conventions of the maths helpers and transforms: angles in degrees, forward along
 * +z, and pixels counted from the bottom left. Expected values come from plain trigonometry, with
 * a tolerance where rotations bring rounding.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

using namespace vx;

TEST(MathTest, NumericRules) {
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-0.5f), -1.0f);
    // The factor is clamped to 0..1, so 1.5 counts as 1 and gives 4, not 5.
    EXPECT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 90, 0}, {45, 200, 10}, {0, 0, 0}};
    for (const Vec3& e : cases) {
        const Quat q = quatFromEuler(e);
        const Quat back = quatFromEuler(eulerFromQuat(q));
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    // Yaw turns forward toward +x (right as seen from behind).
    const Vec3 f = quatFromEuler({0, 90, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
}

TEST(MathTest, TransformFramesAndLookAt) {
    Runtime rt;
    GameObject& parent = GameObject::create("P");
    parent.transform().setPosition({0, 0, -20});
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& child = GameObject::create("C", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});
    // The parent's yaw of 90 turns the child's local +z into world +x, so the child stands at (1,
    // 0, -20).
    const Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.z, -20.0f, 1e-5f);
    const Vec3 back = parent.transform().inverseTransformPoint(w);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
    // The target is a world point: from (1, 0, -20) to (1, 0, 0) is straight along +z, whatever
    // the parent's yaw.
    child.transform().lookAt({1, 0, 0});
    const Vec3 fwd = child.transform().forward();
    EXPECT_NEAR(fwd.z, 1.0f, 1e-5f);
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 1.0f, 1e-5f) << "keeps its world place";
}

TEST(MathTest, ScreenPointRayThroughPixels) {
    // 1280 x 720, 60 degrees vertical: the top edge is 30 degrees up, the right edge atan(tan30 * 16/9) right.
    const float right = std::atan(std::tan(30.0f * kDeg2Rad) * 1280.0f / 720.0f) * kRad2Deg;
    struct Case {
        Vec3 euler;
        Vec2 pixel;
        Vec3 expected;  // direction before normalising
    } cases[] = {
        {{0, 0, 0}, {640, 360}, {0, 0, 1}},
        {{0, 0, 0}, {640, 720}, {0, std::tan(30.0f * kDeg2Rad), 1}},
        {{0, 0, 0}, {1280, 360}, {std::tan(right * kDeg2Rad), 0, 1}},
        {{0, 0, 0}, {0, 0}, {-std::tan(right * kDeg2Rad), -std::tan(30.0f * kDeg2Rad), 1}},
        {{0, 90, 0}, {640, 360}, {1, 0, 0}},  // a camera turned right looks along +x
    };
    for (const Case& c : cases) {
        const Ray r = screenPointRay({1, 2, 3}, quatFromEuler(c.euler), 60.0f, 1280.0f, 720.0f, c.pixel);
        // The rows give directions at their natural length, while the ray's direction has length
        // 1.
        const Vec3 e = glm::normalize(c.expected);
        EXPECT_EQ(r.origin, Vec3(1, 2, 3));
        EXPECT_NEAR(r.direction.x, e.x, 1e-5f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(r.direction.y, e.y, 1e-5f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(r.direction.z, e.z, 1e-5f) << c.pixel.x << "," << c.pixel.y;
    }
}
