/*
 * Checks that a Rigidbody and its Transform stay in agreement while physics runs. The tests build
 * a fresh PhysicsScene, set up bodies, run fixed steps and read back velocities and poses; 125
 * steps make one second, so many expected values are simply speed times one. A dynamic body
 * carries its transform along, whereas a kinematic one follows its transform and takes its
 * velocity from that move. A pose written on either side can be read on the other without a step
 * between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/PhysicsScene.h"

using namespace vx;
using namespace vx::test;

namespace {

// One second of free flight: drag takes exp(-drag) of the speed, gravity adds 9.81 m/s downward.
TEST(RigidbodyTest, DragAndGravityShapeFreeFlight) {
    // With drag 1 the 10 m/s falls to about 3.68 m/s, and with angular drag 0.5 the spin of 4
    // rad/s falls to about 2.43.
    const struct {
        float drag, angularDrag;
        bool gravity;
        Vec3 expectedVelocity;
        float expectedSpin;  // rad/s about y
    } cases[] = {
        {0.0f, 0.0f, false, {10, 0, 0}, 4.0f},
        {1.0f, 0.5f, false, {10 * std::exp(-1.0f), 0, 0}, 4.0f * std::exp(-0.5f)},
        {0.0f, 0.0f, true, {10, -9.81f, 0}, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        PhysicsScene s;
        Rigidbody& ball = s.ball({0, 100, 0});
        ball.setDrag(c.drag);
        ball.setAngularDrag(c.angularDrag);
        ball.setUseGravity(c.gravity);
        ball.setVelocity({10, 0, 0});
        ball.setAngularVelocity({0, 4, 0});
        s.steps(125);
        EXPECT_NEAR(ball.velocity().x, c.expectedVelocity.x, 1e-3f);
        EXPECT_NEAR(ball.velocity().y, c.expectedVelocity.y, 1e-3f);
        EXPECT_NEAR(ball.angularVelocity().y, c.expectedSpin, 1e-3f);
    }
}

TEST(RigidbodyTest, SpinTurnsTheObject) {
    PhysicsScene s;
    Rigidbody& ball = s.floatingBall(Vec3(0.0f));
    // Angular drag would slow the spin and leave the ball short of the half turn: pi rad/s for one
    // second takes forward from +z to -z.
    ball.setAngularDrag(0.0f);
    ball.setAngularVelocity({0, kPi, 0});
    s.steps(125);
    const Vec3 forward = ball.transform().forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f) << "half a turn about y in one second";
    EXPECT_EQ(ball.rotation(), ball.transform().rotation());
}

TEST(RigidbodyTest, TransformMovedByOtherCodeCarriesTheBody) {
    PhysicsScene s;
    // The argument is the starting velocity, not a position as in ball(): 1 m/s along x, which the
    // last check on x relies on.
    Rigidbody& ball = s.floatingBall({1, 0, 0});
    s.steps(10);
    ball.transform().setPosition({5, 5, 5});
    EXPECT_EQ(ball.position(), Vec3(5, 5, 5)) << "read at once";
    s.steps(1);
    EXPECT_NEAR(ball.position().x, 5.0f + kStep, 1e-5f) << "and it flies on from there";
    EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-6f);

    // Now the other direction, again with no step before the reads. A yaw of 90 degrees takes
    // forward from +z to +x.
    ball.setPosition({-3, 2, 1});
    ball.setRotation(quatFromEuler({0, 90, 0}));
    EXPECT_EQ(ball.transform().position(), Vec3(-3, 2, 1)) << "placing the body moves its object";
    EXPECT_NEAR(ball.transform().forward().x, 1.0f, 1e-5f);
}

TEST(RigidbodyTest, BodyUnderAMovedParentWorksInWorldSpace) {
    PhysicsScene s;
    GameObject& parent = GameObject::create("Ball Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    Rigidbody& ball = s.ball({10, 100, 5});
    // The ball must keep its world place when it gets a parent, since the expected z of 7 is the
    // starting 5 plus 2 m/s for one second. With the parent yawed by 90 degrees its local x axis
    // points along world -z, so that same 7 reads as -7 in local x.
    ball.transform().setParent(&parent.transform());
    ball.setUseGravity(false);
    ball.setVelocity({0, 0, 2});
    s.steps(125);
    EXPECT_NEAR(ball.position().z, 7.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().z, 7.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().localPosition().x, -7.0f, 1e-3f) << "the parent turned its frame";
}

// Pushes its object along +x at 2 m/s, the way an animation moves a limb.
struct Slide : Component {
    // Moves by the step's own length, so 125 steps add up to 2 m and take the limb from x = -1 to
    // x = 1.
    void fixedUpdate() override { transform().translate({2.0f * Time::deltaTime(), 0, 0}); }
};

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    PhysicsScene s;
    s.ground();
    Rigidbody& ball = s.ball({0, kBallRadius, 0}, 0.0f);
    auto& log = ball.gameObject().addComponent<ContactLog>();
    GameObject& limb = GameObject::create("Hand");
    limb.setTag("Player");
    // Half the box's height of 0.3, so the hand's lower face is at y = 0, the level the ball rests
    // on, and it meets the ball from the side.
    limb.transform().setPosition({-1, 0.15f, 0});
    limb.addComponent<BoxCollider>().setSize({0.2f, 0.3f, 0.6f});
    auto& kinematic = limb.addComponent<Rigidbody>();
    kinematic.setKinematic(true);
    limb.addComponent<Slide>();
    s.steps(125);
    EXPECT_EQ(kinematic.position(), limb.transform().position()) << "placed by its transform only";
    EXPECT_NEAR(limb.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(kinematic.velocity().x, 2.0f, 1e-3f) << "the velocity of its move";
    EXPECT_GT(ball.velocity().x, 1.0f) << "the ball was pushed";
    // Pushing lasts over many steps but must be logged as a single contact.
    EXPECT_EQ(log.count("Player"), 1);
}

TEST(RigidbodyTest, ChangesThatRebuildTheBodyKeepItsVelocity) {
    PhysicsScene s;
    Rigidbody& ball = s.floatingBall({0, 0, 12});
    s.steps(5);
    ball.setMass(2.0f);
    s.steps(1);
    EXPECT_NEAR(ball.velocity().z, 12.0f, 1e-5f);

    // The ball stands still for ten steps as a kinematic body, yet the 12 m/s must come back once
    // it is dynamic again.
    ball.setKinematic(true);
    s.steps(5);
    const Vec3 held = ball.position();
    s.steps(5);
    EXPECT_EQ(ball.position(), held) << "kinematic: only its transform moves it";
    ball.setKinematic(false);
    s.steps(1);
    EXPECT_NEAR(ball.velocity().z, 12.0f, 1e-5f);
    EXPECT_GT(ball.position().z, held.z);
}

// A kinematic limb moved once and then standing still: a script reading its velocities gets those
// of standing still (Bullet's, worked out when read), the same however many steps it stood, and
// never the move's.
TEST(RigidbodyTest, KinematicBodyStandingStillReportsTheVelocitiesOfStandingStill) {
    PhysicsScene s;
    GameObject& limb = GameObject::create("Arm");
    limb.addComponent<BoxCollider>().setSize({0.1f, 0.3f, 0.1f});
    auto& kinematic = limb.addComponent<Rigidbody>();
    kinematic.setKinematic(true);
    // Gives the body a step at its starting pose, so that the next step sees the whole change of
    // pose as one move.
    s.steps(1);
    limb.transform().setPosition({0.3f, 1.1f, -0.4f});
    limb.transform().setRotation(angleAxis(37.0f, glm::normalize(Vec3(0.2f, 1, 0.5f))));
    s.steps(1);
    // The move is about 1.21 m in 1/125 s, some 151 m/s, and 37 degrees is 0.646 rad, some 81
    // rad/s; the bounds lie well below both.
    EXPECT_GT(glm::length(kinematic.velocity()), 100.0f) << "the move";
    EXPECT_GT(glm::length(kinematic.angularVelocity()), 50.0f);

    s.steps(1);
    const Vec3 still = kinematic.velocity();
    const Vec3 turning = kinematic.angularVelocity();
    EXPECT_EQ(still, Vec3(0.0f));
    EXPECT_LT(glm::length(turning), 0.2f) << "what is left of the turn is rounding";
    s.steps(3);
    EXPECT_EQ(kinematic.velocity(), still);
    EXPECT_EQ(kinematic.angularVelocity(), turning);
}

}  // namespace
