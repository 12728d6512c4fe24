/*
 * Checks the physics world over time: how touches are reported, that fast balls do not pass
 * through thin targets, that equal input gives bit-equal motion, and that bodies enter and leave
 * the world as objects are shown, hidden or destroyed. Components on the test objects record or
 * answer the contact events while the scene is stepped, and the tests compare them with the ball's
 * path. The last tests switch on a counter in the program's replaced allocation operators, after a
 * build-up phase, to show that stepping and setting up a wall allocate nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsScene.h"

using namespace vx;
using namespace vx::test;

// Counts the program's C++ allocations while switched on (Bullet allocates through malloc, so
// only the glue's own allocations are seen).
namespace {
// Switched on just around the code being measured and off again before the checks, so that
// allocations made by the test framework are not counted.
bool g_countAllocations = false;
std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (g_countAllocations) ++g_allocations;
    // A request for no bytes asks for one, because malloc(0) may return null and that would be
    // taken for running out of memory.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Goes through the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
// Memory from the operators above comes from malloc, so each form of delete has to hand it back
// with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

float gapAboveGround(const Rigidbody& ball) { return ball.position().y - kBallRadius; }

TEST(PhysicsWorldTest, DroppedBallBouncesOnceReportedPerTouchAndComesToRest) {
    PhysicsScene s;
    auto& groundLog = s.ground().addComponent<ContactLog>();
    Rigidbody& ball = s.ball({0, 2, 0});
    auto& ballLog = ball.gameObject().addComponent<ContactLog>();

    // Touches read off the path with the same distances: starts within 5 mm, ends beyond 20 mm.
    int touches = 0;
    // Two distances instead of one keep a ball that trembles near the threshold from counting as
    // many touches: a gap of 4 mm starts a touch, 10 mm continues it, and only more than 20 mm
    // ends it.
    bool touching = false;
    float highestBounce = 0.0f;
    for (int i = 0; i < 750; ++i) {
        s.steps(1);
        const float gap = gapAboveGround(ball);
        if (!touching && gap <= PhysicsWorld::kEnterDistance) ++touches;
        touching = touching ? gap <= PhysicsWorld::kStayDistance : gap <= PhysicsWorld::kEnterDistance;
        // Counted from the first touch on, since the drop itself starts 1.89 m up and would hide a
        // ball that does not bounce.
        if (touches > 0) highestBounce = std::max(highestBounce, gap);
    }

    EXPECT_GT(highestBounce, 0.1f) << "it bounces";
    EXPECT_NEAR(gapAboveGround(ball), 0.0f, 0.002f) << "and rests on the pitch";
    EXPECT_LT(glm::length(ball.velocity()), 0.01f);
    EXPECT_TRUE(ball.isSleeping());

    ASSERT_GE(touches, 2);
    EXPECT_EQ(static_cast<int>(ballLog.heard.size()), touches);
    EXPECT_EQ(ballLog.count("Pitch"), touches);
    EXPECT_EQ(groundLog.count("Ball"), touches) << "both objects hear it";
    // The run lasts 6 s, so a last report before 2 s leaves a long rest in which a repeated report
    // would show.
    EXPECT_LT(ballLog.heardAt.back(), 2.0f) << "a ball at rest is not reported again";
    for (std::size_t i = 0; i < ballLog.heard.size(); ++i) {
        const Collision& b = ballLog.heard[i];
        const Collision& g = groundLog.heard[i];
        EXPECT_EQ(b.gameObject->name(), "Ground");
        EXPECT_EQ(g.gameObject, &ball.gameObject());
        ASSERT_FALSE(b.contacts.empty());
        ASSERT_FALSE(g.contacts.empty());
        EXPECT_NEAR(b.contacts[0].point.y, 0.0f, 0.01f) << "on the pitch's surface";
        EXPECT_EQ(g.contacts[0].point, b.contacts[0].point) << "the same point for both";
        EXPECT_GT(b.contacts[0].normal.y, 0.99f) << "from the pitch toward the ball";
        EXPECT_LT(g.contacts[0].normal.y, -0.99f);
        EXPECT_NEAR(b.relativeVelocity.y, -g.relativeVelocity.y, 1e-6f);
    }
}

// The distance from the ball's centre to a target's surface, m (negative inside it).
using SurfaceDistance = std::function<float(const Vec3&)>;

struct KickCase {
    const char* name;
    const char* tag;
    std::function<void(GameObject&)> build;
    SurfaceDistance distance;
    Vec3 start;
    Vec3 direction;  // the kick, seen from above; speed 30 m/s
};

// Measured from the upright axis at x = z = 0, leaving out the ends of the post, so it holds for a
// ball between foot and top.
float postDistance(const Vec3& p) { return std::sqrt(p.x * p.x + p.z * p.z) - 0.06f; }
float crossbarDistance(const Vec3& p) { return std::sqrt((p.y - 2.44f) * (p.y - 2.44f) + p.z * p.z) - 0.06f; }
// The capsule is 1.8 high and centred at 0.9, so its inner line runs from 0.2 to 1.6. The nearest
// point on that line, less the radius of 0.2, gives the distance to the rounded surface.
float figureDistance(const Vec3& p) { return glm::length(p - Vec3(0, std::clamp(p.y, 0.2f, 1.6f), 0)) - 0.2f; }
// The net hangs in the plane z = 0 and the kicks come from negative z, so the sign turns negative
// once the centre is through.
float netDistance(const Vec3& p) { return -p.z; }

void buildPost(GameObject& go) {
    // Half the height, which puts the foot of the post on the pitch at y = 0.
    go.transform().setPosition({0, 1.22f, 0});
    auto& c = go.addComponent<CylinderCollider>();
    c.setRadius(0.06f);
    c.setHeight(2.44f);
}

void buildCrossbar(GameObject& go) {
    go.transform().setPosition({0, 2.44f, 0});
    auto& c = go.addComponent<CylinderCollider>();
    c.setDirection(AxialCollider::Axis::X);
    c.setRadius(0.06f);
    c.setHeight(7.32f);
}

void buildWallFigure(GameObject& go) {
    go.transform().setPosition({0, 0.9f, 0});
    auto& c = go.addComponent<CapsuleCollider>();
    c.setRadius(0.2f);
    c.setHeight(1.8f);
    // Kinematic, so a ball hitting it cannot push it over, while tests can still move it through
    // its transform.
    go.addComponent<Rigidbody>().setKinematic(true);
}

void buildNet(GameObject& go) {
    go.addComponent<MeshCollider>().setMesh({{-4, 0, 0}, {4, 0, 0}, {4, 3, 0}, {-4, 3, 0}}, {0, 1, 2, 0, 2, 3});
}

// Every row: a ball at 30 m/s, its path sampled between steps, never reaches more than 3 cm into
// the target (a ball that passes through would cross its centre).
TEST(PhysicsWorldTest, KickAtThirtyMetresPerSecondIsStoppedOrDeflected) {
    // The glancing row passes 0.12 m beside the post's axis, less than the two radii of 0.06 +
    // 0.11 = 0.17 m, so it still touches. The 45 degree row needs equal x and z offsets to reach
    // the net at its middle.
    const KickCase cases[] = {
        {"post head-on", "Obstacle", buildPost, postDistance, {0, 1.2f, -6}, {0, 0, 1}},
        {"post glancing", "Obstacle", buildPost, postDistance, {0.12f, 1.2f, -6}, {0, 0, 1}},
        {"crossbar", "Obstacle", buildCrossbar, crossbarDistance, {0.5f, 2.4f, -6}, {0, 0, 1}},
        {"wall figure", "Wall", buildWallFigure, figureDistance, {0.05f, 1.2f, -6}, {0, 0, 1}},
        {"net head-on", "Net", buildNet, netDistance, {0, 1.2f, -6}, {0, 0, 1}},
        {"net at 45 degrees", "Net", buildNet, netDistance, {-4.2f, 1.2f, -4.2f}, {1, 0, 1}},
    };
    for (const KickCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.ground();
        GameObject& target = GameObject::create("Target");
        target.setTag(c.tag);
        c.build(target);
        Rigidbody& ball = s.ball(c.start);
        auto& log = ball.gameObject().addComponent<ContactLog>();
        s.steps(1);
        // Aimed to arrive at its own height despite gravity.
        const Vec3 flat = glm::normalize(c.direction) * 30.0f;
        // Time to cover 6 m at 30 m/s, 0.2 s. The upward speed of 0.981 m/s then gains 0.196 m,
        // just what gravity takes away in that time.
        const float flight = 6.0f / 30.0f;
        ball.setVelocity(flat + Vec3(0, 0.5f * 9.81f * flight, 0));

        float closest = 1e9f;
        Vec3 prev = ball.position();
        for (int i = 0; i < 125; ++i) {
            s.steps(1);
            const Vec3 p = ball.position();
            // The ball covers 0.24 m per step, twice the thickness of the post, so looking only at
            // the ends of a step could miss a pass through it. Sixteen parts bring the samples to
            // 15 mm apart.
            for (int k = 1; k <= 16; ++k) closest = std::min(closest, c.distance(prev + (p - prev) * (k / 16.0f)));
            prev = p;
        }
        // The distance is taken from the ball's centre, so 0.11 m is a mere touch and 0.08 m is
        // the 3 cm of overlap still allowed.
        EXPECT_GT(closest, kBallRadius - 0.03f);
        EXPECT_LT(glm::dot(ball.velocity(), glm::normalize(flat)), 25.0f) << "it lost its forward speed";
        EXPECT_EQ(log.count(c.tag), 1) << "one touch";
    }
}

TEST(PhysicsWorldTest, RollingBallIsReportedAgainOnlyAfterItSeparates) {
    PhysicsScene s;
    s.ground();
    // One millimetre above the pitch is within the 5 mm that start a touch, and with no bounce the
    // ball stays down, so the whole roll is one touch.
    Rigidbody& ball = s.ball({0, kBallRadius + 0.001f, -5}, 0.0f);
    auto& log = ball.gameObject().addComponent<ContactLog>();
    ball.setVelocity({0, 0, 3});
    s.steps(250);
    EXPECT_GT(ball.position().z, -2.0f) << "it rolled";
    EXPECT_EQ(log.count("Pitch"), 1);

    // A lift of 1 m is far beyond the 20 mm that end a touch, and the fall back takes under half a
    // second of the 2 s that follow.
    ball.setPosition(ball.position() + Vec3(0, 1, 0));
    s.steps(250);
    EXPECT_EQ(log.count("Pitch"), 2) << "lifted and landed again";
}

// Frames of any length give the same steps: one Bullet step of the fixed step per runtime step.
TEST(PhysicsWorldTest, FrameLengthDoesNotChangeTheSteps) {
    // Each call builds a scene of its own and runs 0.96 s, long enough for the ball to fall 2.89 m
    // and bounce once, so the comparison covers a contact as well as free flight.
    auto fall = [](float frame, int frames) {
        PhysicsScene s;
        s.ground();
        Rigidbody& ball = s.ball({0, 3, 0});
        ball.setVelocity({1, 0, 2});
        for (int i = 0; i < frames; ++i) s.rt.tick(frame);
        return ball.position();
    };
    const Vec3 reference = fall(kStep, 120);
    const struct {
        float frame;
        // Frame length times count is the same in each row. The factors are powers of two, which a
        // float multiplies exactly, and the longest frame of 32 ms stays below the scene's cap of
        // 0.2 s.
        int frames;
    } cases[] = {{2 * kStep, 60}, {4 * kStep, 30}, {kStep / 2, 240}};
    for (const auto& c : cases) {
        const Vec3 p = fall(c.frame, c.frames);
        EXPECT_EQ(std::memcmp(&p, &reference, sizeof p), 0) << "frame " << c.frame;
    }
}

// A handler that changes the world while the contacts are still being reported.
struct ChangeOnTouch : Component {
    bool destroyOther = false;
    // Negative until the handler has run, which also makes it act only on the first touch of the
    // pitch.
    int bodiesDuringDispatch = -1;
    void onCollisionEnter(const Collision& c) override {
        if (c.tag != "Pitch" || bodiesDuringDispatch >= 0) return;
        GameObject& spawned = GameObject::create("Spawned");
        spawned.transform().setPosition({50, 5, 50});
        spawned.addComponent<BoxCollider>();
        if (destroyOther)
            GameObject::destroy(*c.gameObject);
        else
            c.gameObject->setActive(false);
        // Read after both changes: it must still count the pitch and the ball, though one box has
        // been made and the pitch has been taken away.
        bodiesDuringDispatch = Runtime::current().system<PhysicsWorld>().bodyCount();
    }
};

TEST(PhysicsWorldTest, BodiesChangedInAHandlerApplyAfterTheDispatch) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        PhysicsScene s;
        s.ground();
        Rigidbody& ball = s.ball({0, 0.5f, 0});
        auto& handler = ball.gameObject().addComponent<ChangeOnTouch>();
        handler.destroyOther = destroy;
        for (int i = 0; i < 100 && handler.bodiesDuringDispatch < 0; ++i) s.steps(1);
        EXPECT_EQ(handler.bodiesDuringDispatch, 2) << "nothing changes under the dispatch";
        s.steps(1);
        // The count is 2 before and after, once for pitch and ball and once for ball and new box,
        // so the fall checked below is what shows that the pitch is really gone.
        EXPECT_EQ(s.world().bodyCount(), 2) << "the pitch left, the new box came";
        s.steps(60);
        EXPECT_LT(ball.position().y, 0.0f) << "nothing holds the ball up any more";
    }
}

TEST(PhysicsWorldTest, HiddenObjectsAndDisabledCollidersLeaveTheWorld) {
    enum class Change { HideObject, HideParent, DisableCollider };
    for (const Change change : {Change::HideObject, Change::HideParent, Change::DisableCollider}) {
        SCOPED_TRACE(static_cast<int>(change));
        PhysicsScene s;
        GameObject& parent = GameObject::create("Holder");
        GameObject& box = GameObject::create("Box", &parent.transform());
        box.transform().setPosition({0, 1, 0});
        auto& collider = box.addComponent<BoxCollider>();
        RaycastHit hit;
        // Steps once after the change, so the world has taken it in before its bodies are counted.
        auto set = [&](bool on) {
            if (change == Change::HideObject) box.setActive(on);
            if (change == Change::HideParent) parent.setActive(on);
            if (change == Change::DisableCollider) collider.setEnabled(on);
            s.steps(1);
        };
        s.steps(1);
        EXPECT_EQ(s.world().bodyCount(), 1);
        set(false);
        EXPECT_EQ(s.world().bodyCount(), 0);
        EXPECT_FALSE(Physics::raycast(Vec3(0, 1, -5), Vec3(0, 0, 1), 10.0f, hit));
        set(true);
        EXPECT_EQ(s.world().bodyCount(), 1);
        EXPECT_TRUE(Physics::raycast(Vec3(0, 1, -5), Vec3(0, 0, 1), 10.0f, hit));
    }
}

// Back in the world is a new touch, even when hidden and shown between two steps.
TEST(PhysicsWorldTest, ObjectShownAgainTouchesAnew) {
    PhysicsScene s;
    s.ground();
    Rigidbody& ball = s.ball({0, kBallRadius, 0}, 0.0f);
    auto& log = ball.gameObject().addComponent<ContactLog>();
    s.steps(10);
    ASSERT_EQ(log.count("Pitch"), 1);
    // No step runs between these two lines, so at the next step the ball looks as it did before.
    // The world has to notice the hiding itself and forget the old touch.
    ball.gameObject().setActive(false);
    ball.gameObject().setActive(true);
    s.steps(10);
    EXPECT_EQ(log.count("Pitch"), 2);
}

// Moves a kinematic wall figure sideways every physics step.
struct Sway : Component {
    // The place depends on the fixed time alone, so a second run with the same steps moves the
    // figure through the same poses.
    void fixedUpdate() override {
        transform().setPosition(
            {0.6f * std::sin(3.0f * static_cast<float>(Runtime::current().time().fixedTime)), 0.9f, -3});
    }
};

// A curled kick past a moving figure into the net and back onto the figure; every pose is recorded.
std::vector<float> recordKick() {
    PhysicsScene s;
    s.ground();
    GameObject& post = GameObject::create("Post");
    post.setTag("Obstacle");
    buildPost(post);
    // The builder puts the post at the origin, so its own place is set after the call; the net
    // below is moved the same way.
    post.transform().setPosition({0.4f, 1.22f, 0});
    GameObject& net = GameObject::create("Net");
    net.setTag("Net");
    buildNet(net);
    net.transform().setPosition({0, 0, 2});
    GameObject& figure = GameObject::create("Figure");
    figure.setTag("Wall");
    buildWallFigure(figure);
    figure.addComponent<Sway>();
    Rigidbody& ball = s.ball({0, kBallRadius, -11});
    auto& log = ball.gameObject().addComponent<ContactLog>();
    s.steps(2);
    ball.setVelocity({0.4f, 4.0f, 30.0f});
    ball.setAngularVelocity({0, 8, 0});
    std::vector<float> poses;
    for (int i = 0; i < 300; ++i) {
        s.steps(1);
        const Vec3 p = ball.position();
        const Quat q = ball.rotation();
        // Seven numbers per step, the position followed by the rotation with w first.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    EXPECT_EQ(log.count("Net"), 1);
    EXPECT_EQ(log.count("Wall"), 1) << "on the rebound";
    return poses;
}

TEST(PhysicsWorldTest, SameKickTwiceGivesBitIdenticalBallPoses) {
    const std::vector<float> first = recordKick();
    const std::vector<float> second = recordKick();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The last pose starts seven places before the end, so five before the end is its z; the ball
    // set out from z = -11.
    EXPECT_GT(first[first.size() - 5], -10.0f) << "the ball travelled";
}

// Counts and stores nothing, because a log that grows a vector would itself allocate during the
// measured steps.
struct EnterCounter : Component {
    int enters = 0;
    void onCollisionEnter(const Collision&) override { ++enters; }
};

TEST(PhysicsWorldTest, StepAllocatesNothingOnceTheSceneIsBuilt) {
    PhysicsScene s;
    s.ground().addComponent<EnterCounter>();
    GameObject& figure = GameObject::create("Figure");
    buildWallFigure(figure);
    Rigidbody& ball = s.ball({0, 1.5f, 0}, 1.0f);
    PhysicMaterial lively;
    lively.bounciness = 1.0f;
    // Maximum outranks the other rules, so the full bounce of 1 holds whatever the pitch's
    // material says and the ball goes on making new contacts while allocations are counted.
    lively.bounceCombine = PhysicMaterialCombine::Maximum;
    ball.gameObject().getComponent<SphereCollider>()->setMaterial(lively);
    auto& counter = ball.gameObject().addComponent<EnterCounter>();
    PhysicsWorld& world = s.world();
    auto step = [&](int i) {
        figure.transform().setPosition({0.3f * std::sin(i * 0.05f), 0.9f, 0.5f});
        // Steps the physics directly rather than through a runtime frame, so only the world's own
        // work is measured.
        world.fixedStep(kStep);
    };
    // The first 200 steps, 1.6 s, include the first landings and let buffers grow to their working
    // size before counting begins.
    for (int i = 0; i < 200; ++i) step(i);
    const int entersBefore = counter.enters;
    g_allocations = 0;
    g_countAllocations = true;
    for (int i = 200; i < 600; ++i) step(i);
    g_countAllocations = false;
    EXPECT_GT(counter.enters, entersBefore) << "contacts were reported meanwhile";
    EXPECT_EQ(g_allocations, 0u);
}

// A wall player hidden and shown again somewhere else for the next kick, as the wall is set up
// every turn: it stands where it was shown, takes a value changed while it was hidden, and once
// a few turns have left spares behind the set-up allocates nothing.
TEST(PhysicsWorldTest, FigureShownAgainElsewhereStandsThereWithItsValuesAndAllocatesNothing) {
    PhysicsScene s;
    GameObject& wall = GameObject::create("Wall");
    GameObject& figure = GameObject::create("Figure", &wall.transform());
    auto& body = figure.addComponent<CapsuleCollider>();
    body.setRadius(0.2f);
    body.setHeight(1.8f);
    body.setCenter({0, 0.9f, 0});
    // Hides, moves and shows the figure before a single step, so the world meets all three changes
    // at once, as in a turn of the match.
    auto showAt = [&](float x) {
        figure.setActive(false);
        figure.transform().setPosition({x, 0, 5});
        figure.setActive(true);
        s.world().fixedStep(kStep);
    };
    RaycastHit hit;
    auto hitAt = [&](float x) { return Physics::raycast(Vec3(x, 1, 0), Vec3(0, 0, 1), 10.0f, hit); };
    // Three uncounted turns leave the spares that later ones draw on. The last ends at x = 0, the
    // place that must be empty afterwards.
    for (const float x : {-1.0f, 1.0f, 0.0f}) showAt(x);

    struct Row {
        float x;
        float radius;  // set while hidden
        bool counted;  // a set-up like the turn's: nothing allocated
    };
    for (const Row& row : {Row{2.0f, 0.2f, true}, Row{-2.0f, 0.2f, true}, Row{-2.0f, 0.5f, false}}) {
        SCOPED_TRACE(row.x);
        // A new radius is set before counting starts and only in the row that is not counted, so
        // the rows that are counted show a figure whose shape is unchanged.
        if (row.radius != body.radius()) {
            figure.setActive(false);
            body.setRadius(row.radius);
        }
        g_allocations = 0;
        g_countAllocations = row.counted;
        showAt(row.x);
        g_countAllocations = false;
        EXPECT_EQ(g_allocations, 0u);
        EXPECT_EQ(s.world().bodyCount(), 1);
        EXPECT_TRUE(hitAt(row.x));
        // The front of the capsule, 4.8 for a radius of 0.2 and 4.5 for 0.5. This comes before the
        // next ray tests, which write into the same hit.
        EXPECT_NEAR(hit.point.z, 5.0f - row.radius, 5e-3f);
        // A ray 0.3 m beside the axis misses a radius of 0.2 and meets one of 0.5, so a shape kept
        // from before the change would be found out.
        EXPECT_EQ(hitAt(row.x + 0.3f), row.radius > 0.3f) << "the radius it was shown with";
        EXPECT_FALSE(hitAt(0.0f)) << "nothing left where it stood before";
    }
}

// A match's scene built at once, then turns as the wall plays them: every player hidden, a few
// picked and shown again elsewhere. A turn takes its players' bodies before the last turn's are
// left behind, and the first turns allocate nothing even so.
TEST(PhysicsWorldTest, WallSetUpInTheFirstTurnsAllocatesNothing) {
    PhysicsScene s;
    for (int i = 0; i < 16; ++i) {
        GameObject& stand = GameObject::create("Stand");
        stand.transform().setPosition({-20.0f + 2.5f * static_cast<float>(i), 1, 20});
        stand.addComponent<BoxCollider>().setSize({1, 2, 1});
    }
    std::vector<GameObject*> wall;
    for (int i = 0; i < 6; ++i) {
        wall.push_back(&GameObject::create("Figure"));
        buildWallFigure(*wall.back());
    }
    // Brings the stands and all six figures into the world together, so this cost falls outside
    // the count.
    s.world().fixedStep(kStep);

    g_allocations = 0;
    g_countAllocations = true;
    int shown = 0;
    for (int turn = 0; turn < 8; ++turn) {
        for (GameObject* f : wall) f->setActive(false);
        // Runs through 3, 4, 5 and 6 players, twice in the eight turns; the last turn shows all
        // six, which makes 22 bodies with the stands.
        shown = 3 + turn % 4;
        for (int i = 0; i < shown; ++i) {
            // Moves the first pick from turn to turn: turn 1 shows figures 5, 0, 1 and 2. No more
            // than six are taken in a row, so none is picked twice in a turn.
            GameObject& f = *wall[static_cast<std::size_t>((5 * turn + i) % 6)];
            f.transform().setPosition({0.5f * static_cast<float>(i) + 0.1f * static_cast<float>(turn), 0.9f, 9});
            f.setActive(true);
        }
        s.world().fixedStep(kStep);
    }
    g_countAllocations = false;
    EXPECT_EQ(g_allocations, 0u);
    EXPECT_EQ(s.world().bodyCount(), 16 + shown);
}

}  // namespace
