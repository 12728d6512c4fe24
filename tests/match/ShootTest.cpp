/*
 * Checks the rules of one shot from placement to its end: the speed and aim a spot gives, which
 * swipes kick, how later finger moves steer, and what ends the shot. Input goes in as pointer
 * events, which take a frame to be handled, or straight into Shoot's methods, which keeps physics
 * out of the numbers. Results are read from the ball's velocity, Shoot's flags and its static
 * events; handlers there capture locals, so they have to be removed before the test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "platform/core/Collision.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/TrailRenderer.h"
#include "tests/match/MatchStage.h"

using vx::Vec2;
using vx::Vec3;

namespace {

// Counts the raises of an event while it lives.
struct Count {
    explicit Count(vx::Event<>& e) : event(e), token(e.add([this] { ++n; })) {}
    // The events counted here are static and outlive the test, so a handler left behind would
    // write to a dead counter.
    ~Count() { event.remove(token); }
    vx::Event<>& event;
    vx::Event<>::Token token;
    int n = 0;
};

}  // namespace

class ShootTest : public MatchStageTest {
protected:
    void SetUp() override {
        load();
        // From x = 0 the yaw toward the goal is 0, so the parent's frame lines up with the world
        // axes.
        placeBall(0.0f, -20.0f);
    }
    // Screen points: the ball, the goal mouth's middle, and high on the end stand behind the goal.
    Vec2 onBall() const { return screenOf(ballPosition()); }
    Vec2 onGoal() const { return screenOf({0.0f, 1.2f, 0.0f}); }
    // Projected with the camera as it stands at the call. The stand is at z = 20, beyond the goal
    // line at z = 0; the ball's spots have negative z.
    Vec2 onStand() const { return screenOf({0.0f, 6.0f, 20.0f}); }
    // Kicks with a swipe from the goal mouth upward; returns the swipe's height in pixels.
    float kick() {
        // 300 px is over the 200 px minimum, so a single move is enough to kick, with a lift of
        // 300 * 0.0085 = 2.55. There is no release: the finger stays down, so a test can go on
        // steering.
        const Vec2 from = onGoal() - Vec2(0.0f, 300.0f), to = onGoal();
        press(from);
        moveTo(to);
        return to.y - from.y;
    }
};

TEST_F(ShootTest, PlacementSetsSpeedAimAndEvents) {
    struct Row {
        float x, z, speed;
    };
    // Speed rises linearly from 18 at 16.5 m to 30 at 30 m and is clamped outside that range.
    // 23.25 m gives 18 + 12 * 6.75 / 13.5 = 24; (5, -20) is 20.62 m away and gives about 21.66.
    const std::vector<Row> rows = {
        {0.0f, -16.5f, 18.0f},   // nearest distance
        {0.0f, -12.0f, 18.0f},   // nearer still: clamped
        {0.0f, -23.25f, 24.0f},  // halfway
        {0.0f, -30.0f, 30.0f},   // farthest
        {15.0f, -30.0f, 30.0f},  // 33.5 m away, clamped
        {5.0f, -20.0f, 18.0f + 12.0f * (std::hypot(5.0f, 20.0f) - 16.5f) / 13.5f},
    };
    std::vector<float> xs, zs, speeds;
    const auto tx = Shoot::EventChangeBallX.add([&](float v) { xs.push_back(v); });
    const auto tz = Shoot::EventChangeBallZ.add([&](float v) { zs.push_back(v); });
    const auto ts = Shoot::EventChangeSpeedZ.add([&](float v) { speeds.push_back(v); });
    Count prepared(Shoot::EventDidPrepareNewTurn);
    vx::GameObject& target = *shoot()._ballTarget;
    target.transform().setPosition({2.5f, 0.4f, 0.0f});
    for (const Row& r : rows) {
        // The ball and the marker are disturbed first so that the checks below show what reset
        // undoes, not what was already at rest.
        ball().setVelocity({3, 4, 5});
        shoot().reset(r.x, r.z);
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.z));
        EXPECT_NEAR(shoot().zVelocity(), r.speed, 1e-4f);
        EXPECT_NEAR(glm::length(ballPosition() - Vec3(r.x, 0.16f, r.z)), 0.0f, 1e-5f);
        EXPECT_EQ(ball().velocity(), Vec3(0.0f));
        EXPECT_EQ(ball().angularVelocity(), Vec3(0.0f));
        // The parent faces the goal centre from the spot.
        const Vec3 forward = shoot().ballParent().forward();
        const Vec3 toGoal = glm::normalize(Vec3(-r.x, 0.0f, -r.z));
        EXPECT_NEAR(glm::length(forward - toGoal), 0.0f, 1e-5f);
        EXPECT_EQ(target.transform().position(), Vec3(0.0f, 0.4f, 0.0f)) << "only the marker's x goes back";
        EXPECT_TRUE(shoot().isShooting() && !shoot().isKicked() && shoot().canControlBall());
    }
    // In degrees, and negative for a spot with positive x: -atan(5 / 20) = -14.036.
    EXPECT_NEAR(Shoot::yawTowardGoal(5.0f, -20.0f), -14.036f, 1e-3f);
    EXPECT_EQ(Shoot::yawTowardGoal(0.0f, -20.0f), 0.0f);
    EXPECT_EQ(xs.size(), rows.size());
    EXPECT_EQ(zs.back(), rows.back().z);
    EXPECT_EQ(speeds.size(), rows.size());
    EXPECT_EQ(prepared.n, static_cast<int>(rows.size()));
    Shoot::EventChangeBallX.remove(tx);
    Shoot::EventChangeBallZ.remove(tz);
    Shoot::EventChangeSpeedZ.remove(ts);
}

TEST_F(ShootTest, PlacementLogsAndHidesTheTrailForATenthOfASecond) {
    vx::LogCapture log;
    shoot().reset(-1.5f, -22.0f);
    EXPECT_TRUE(log.contains("<color=#c3ff55>Reset Ball Pos, x = -1.5, z = -22</color>"));
    EXPECT_EQ(shoot()._effect->time(), 0.0f);
    // Three frames, 0.05 s, keep the trail hidden; six more bring the total to 0.15 s, past the
    // tenth of a second.
    seconds(0.05f);
    EXPECT_EQ(shoot()._effect->time(), 0.0f);
    seconds(0.1f);
    EXPECT_EQ(shoot()._effect->time(), 1.0f);
}

TEST_F(ShootTest, RandomSpotsStayInsideTheCreationBounds) {
    // _distanceMaxZ is a positive distance while the spots lie at negative z, so 30 becomes the
    // lower bound -30 below.
    EXPECT_EQ(shoot()._distanceMaxZ, 30.0f);
    EXPECT_EQ(shoot()._distanceMinX, -15.0f);
    EXPECT_EQ(shoot()._distanceMaxX, 15.0f);
    for (int i = 0; i < 300; ++i) {
        shoot().reset();
        EXPECT_GE(shoot().BallPositionX(), -15.0f);
        EXPECT_LE(shoot().BallPositionX(), 15.0f);
        EXPECT_GE(shoot().BallPositionZ(), -30.0f);
        EXPECT_LE(shoot().BallPositionZ(), -16.5f);
    }
}

TEST_F(ShootTest, FactorsFollowTheScreenHeight) {
    EXPECT_EQ(shoot().swipeMinDistance(), 200.0f);
    EXPECT_FLOAT_EQ(shoot().swipeFactorUp(), 0.0085f);
    EXPECT_FLOAT_EQ(shoot().swipeFactorDown(), 0.003f);
    EXPECT_NEAR(shoot().swipeFactorLeftRight(), 0.0139f, 1e-4f);

    vx::LogCapture log;
    shoot().calculateFactors();
    EXPECT_TRUE(
        log.contains("Orientation : Portrait\t Screen height = 1920\t Screen width = 1080\t factorUp = 0.0085"
                     "\t factorDown = 0.003\t factorLeftRight = 0.01392593\t minDistance = 200"))
        << (log.lines().empty() ? "" : log.lines().back());

    Count resets(CameraManager::EventReset);
    rt.setScreenSize(1200, 1920);  // only wider: nothing is recomputed
    rt.tick(kFrame);
    EXPECT_EQ(resets.n, 0);
    EXPECT_EQ(shoot().factorsScreenWidth(), 1080.0f);
    rt.setScreenSize(1920, 1080);  // turned: new factors and a camera reset
    rt.tick(kFrame);
    EXPECT_EQ(resets.n, 1);
    // The minimum scales with the screen height: 200 * 1080 / 1920 = 112.5.
    EXPECT_EQ(shoot().swipeMinDistance(), 112.5f);
    EXPECT_EQ(shoot().factorsOrientation(), "Landscape");
}

TEST_F(ShootTest, OnlyAnUpwardLongEnoughSwipeThatPointsAtSomethingKicks) {
    struct Row {
        const char* what;
        Vec2 from, to;
        bool kicks;
    };
    // Taken once and reused: placeBall puts the ball and the cameras back for each row, so the
    // points still fit.
    const Vec2 stand = onStand();
    // The upward part of the swipe is what counts: 600 px sideways does not kick. In eight steps
    // the 201 px swipe stands at about 176 px after the seventh, so just its last move crosses the
    // limit.
    const std::vector<Row> rows = {
        {"downward", stand, stand - Vec2(0, 600), false},
        {"level", stand - Vec2(300, 0), stand + Vec2(300, 0), false},
        {"one pixel short", stand, stand + Vec2(0, 199), false},
        {"just long enough", stand, stand + Vec2(0, 201), true},
        {"over the pitch only", onBall(), onBall() + Vec2(0, 250), false},
        {"from the ball into the goal", onBall(), onGoal(), true},
    };
    for (const Row& r : rows) {
        placeBall(0.0f, -20.0f);
        Count kicks(Shoot::EventShoot);
        swipe(r.from, r.to);
        EXPECT_EQ(kicks.n, r.kicks ? 1 : 0) << r.what;
        EXPECT_EQ(shoot().isKicked(), r.kicks) << r.what;
    }
}

TEST_F(ShootTest, ReleasingNeverKicks) {
    Count kicks(Shoot::EventShoot);
    press(onStand());
    // 150 px is under the 200 px minimum, so this move does not qualify; the 0.2 s at the end
    // would reveal a late kick.
    moveTo(onStand() + Vec2(0, 150));
    release(onStand() + Vec2(0, 600));  // the release point alone is far enough
    seconds(0.2f);
    EXPECT_EQ(kicks.n, 0);
}

TEST_F(ShootTest, NoKickWhileTheFingerIsStillOnTheBall) {
    // A camera just behind the ball, so that the ball fills the lower half of the screen.
    CameraManager::share->cameraMainDistanceToBall = -0.6f;
    CameraManager::share->cameraMainY = 0.3f;
    CameraManager::share->reset();
    const Vec2 from = onBall();
    press(from);
    float kickedAt = -1.0f;
    const auto t = Shoot::EventShoot.add([&] { kickedAt = shoot().currentPointer().y - from.y; });
    bool sawLongMoveOnBall = false;
    for (float dy = 40.0f; dy <= 1200.0f && kickedAt < 0.0f; dy += 40.0f) {
        vx::RaycastHit hit;
        const vx::Ray ray = shoot().mainCamera()->screenPointToRay(from + Vec2(0, dy));
        // The test casts its own ray before the move is handled, because the frame in moveTo can
        // shift both ball and camera.
        const bool onTheBall = vx::Physics::raycast(ray, 100.0f, hit) && hit.gameObject->compareTag("Ball");
        moveTo(from + Vec2(0, dy));
        if (onTheBall) {
            EXPECT_LT(kickedAt, 0.0f) << "kicked at " << dy << " px with the finger on the ball";
            // From 200 px on the length alone would allow a kick, so the ball under the finger is
            // what holds it back.
            sawLongMoveOnBall |= dy >= shoot().swipeMinDistance();
        }
    }
    Shoot::EventShoot.remove(t);
    EXPECT_TRUE(sawLongMoveOnBall) << "the test needs moves longer than minDistance over the ball";
    EXPECT_GT(kickedAt, 0.0f);
    // The full distance since the press counts, not the last 40 px step: a kick at 400 px would
    // give 3.4 rather than 0.34.
    EXPECT_NEAR(localVelocity().y, kickedAt * shoot().swipeFactorUp(), 1e-3f) << "lift from the whole press so far";
}

TEST_F(ShootTest, TheKickSendsTheBallAtTheAimPointWithLift) {
    Vec3 velocity{0.0f}, spin{0.0f};
    const auto t = Shoot::EventShoot.add([&] {
        // Sampled inside the event, before anything later in the frame can change the velocity.
        velocity = localVelocity();
        spin = ball().angularVelocity();
    });
    const float lift = kick();
    Shoot::EventShoot.remove(t);
    const float z = shoot().zVelocity();
    EXPECT_NEAR(velocity.x, 0.0f, 0.05f) << "straight at the goal centre";
    EXPECT_NEAR(velocity.y, lift * shoot().swipeFactorUp(), 1e-4f);
    EXPECT_NEAR(velocity.z, z, 1e-4f);
    EXPECT_EQ(spin, Vec3(0.0f, velocity.x, 0.0f));

    // Sideways speed is z * aim.x / aim.z, so the aim's length drops out: {-2, 0, 2} gives -z and
    // {1, 0, 2} gives z / 2.
    struct Row {
        Vec3 aim;
        float sideways;
    };
    for (const Row& r : std::vector<Row>{{{0, 0, 7}, 0.0f}, {{1, 0, 1}, z}, {{-2, 0, 2}, -z}, {{1, 0, 2}, z / 2}})
        EXPECT_NEAR(Shoot::sidewaysSpeed(r.aim, z), r.sideways, 1e-4f) << r.aim.x << " " << r.aim.z;
}

TEST_F(ShootTest, SteeringBendsAndLiftsUntilTheWindowCloses) {
    kick();
    const Vec3 before = localVelocity();
    const float spin = ball().angularVelocity().y;
    // A fixed base for the absolute positions below; steering works on the difference from the
    // previous pointer. No frame runs between the calls, so gravity and drag stay out of the sums.
    const Vec3 at = shoot().currentPointer();
    shoot().mouseMove(at + Vec3(100, 0, 0));
    const float fLR = shoot().swipeFactorLeftRight();
    EXPECT_NEAR(localVelocity().x - before.x, 100 * fLR * shoot().factorLeftRightMultiply, 1e-4f);
    EXPECT_NEAR(ball().angularVelocity().y - spin, 100 * fLR, 1e-4f);
    EXPECT_NEAR(localVelocity().z, before.z, 1e-4f);

    const float vy = localVelocity().y;
    shoot().mouseMove(at + Vec3(100, -90, 0));  // down: the smaller factor
    EXPECT_NEAR(localVelocity().y - vy, -90 * shoot().swipeFactorDown(), 1e-4f);
    shoot().mouseMove(at + Vec3(100, -30, 0));  // up: the larger one
    // The finger is still 30 px below its start, yet the ball has gained lift: -90 * 0.003 + 60 *
    // 0.0085 = 0.24.
    EXPECT_NEAR(localVelocity().y - vy, -90 * shoot().swipeFactorDown() + 60 * shoot().swipeFactorUp(), 1e-4f);

    // Past z = -_ballControlLimit the first move closes the window for the rest of the shot.
    ball().setPosition({0.0f, 1.0f, -shoot()._ballControlLimit + 0.1f});
    const Vec3 frozen = localVelocity();
    shoot().mouseMove(at + Vec3(300, 0, 0));
    EXPECT_FALSE(shoot().canControlBall());
    EXPECT_EQ(localVelocity(), frozen);
    // Moving the ball back does not reopen the window: the closed flag holds whatever the
    // position.
    ball().setPosition({0.0f, 1.0f, -10.0f});
    shoot().mouseMove(at + Vec3(500, 0, 0));
    EXPECT_EQ(localVelocity(), frozen);
}

TEST_F(ShootTest, WithNoControlLimitTheWindowLastsToTheGoalLine) {
    shoot()._ballControlLimit = 0.0f;
    kick();
    // With a limit of 0 the window closes at z = 0, so a ball 0.2 m short of the line can still be
    // steered.
    ball().setPosition({0.0f, 1.0f, -0.2f});
    const float vx0 = localVelocity().x;
    shoot().mouseMove(shoot().currentPointer() + Vec3(50, 0, 0));
    EXPECT_TRUE(shoot().canControlBall());
    EXPECT_GT(localVelocity().x, vx0);
}

TEST_F(ShootTest, TheForwardSpeedIsHeldUntilTheShotEnds) {
    kick();
    for (int i = 0; i < 10; ++i) {
        rt.tick(kFrame);
        EXPECT_NEAR(localVelocity().z, shoot().zVelocity(), 1e-3f);
    }
    // A hand-made contact ends the shot without a real hit, so the loss of speed must come from
    // drag. The ball has covered roughly 10 of its 20 m by then and is still short of the goal.
    vx::Collision post;
    post.tag = "Obstacle";
    shoot().onCollisionEnter(post);
    seconds(0.3f);
    EXPECT_LT(localVelocity().z, shoot().zVelocity() - 0.1f) << "drag slows the ball once it is no longer held";
}

TEST_F(ShootTest, ContactsWithTaggedObjectsEndTheLiveShot) {
    struct Row {
        const char* tag;
        bool ends;
        float slowdown;
    };
    // The last number divides the velocity: the net leaves a third of it, the other tags leave it
    // as it was.
    const std::vector<Row> rows = {{"Player", true, 1}, {"Obstacle", true, 1},  {"Net", true, 3},
                                   {"Wall", true, 1},   {"Untagged", false, 1}, {"Ball", false, 1}};
    for (const Row& r : rows) {
        placeBall(0.0f, -20.0f);
        kick();
        const Vec3 v = ball().velocity();
        int heard = 0;
        const auto t = Shoot::EventOnCollisionEnter.add([&](const vx::Collision& c) { heard += c.tag == r.tag; });
        vx::Collision c;
        c.tag = r.tag;
        shoot().onCollisionEnter(c);
        Shoot::EventOnCollisionEnter.remove(t);
        EXPECT_EQ(shoot().isShooting(), !r.ends) << r.tag;
        EXPECT_TRUE(shoot().canControlBall()) << r.tag << ": the window flag is left alone";
        EXPECT_NEAR(glm::length(ball().velocity() - v / r.slowdown), 0.0f, 1e-4f) << r.tag;
        EXPECT_EQ(heard, 1) << r.tag;
    }
}

TEST_F(ShootTest, TheDecisionEndsTheShotAndThePointerIsNoLongerRead) {
    kick();
    // Raised the way the goal detector would. Unlike a contact, the decision also closes the
    // steering window.
    GoalDetermine::EventFinishShoot(true, Area::Top);
    EXPECT_FALSE(shoot().isShooting());
    EXPECT_FALSE(shoot().canControlBall());
    const Vec3 cur = shoot().currentPointer();
    moveTo(onStand() + Vec2(200, 400));
    EXPECT_EQ(shoot().currentPointer(), cur);
}

TEST_F(ShootTest, DisableTouchWaitsForTheEndOfTheFrame) {
    // Disabling is put off until the frame ends, whereas enabling takes effect at once.
    shoot().disableTouch();
    EXPECT_TRUE(shoot()._enableTouch);
    rt.tick(kFrame);
    EXPECT_FALSE(shoot()._enableTouch);
    shoot().enableTouch();
    EXPECT_TRUE(shoot()._enableTouch);
}
