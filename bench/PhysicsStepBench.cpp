// The cost of one physics step of a match-like world through the game's physics layer, against a
// bare Bullet world holding the same bodies, set up the same way and stepped directly.
// The world: ball, pitch, goal frame, net, six wall figures and a goalkeeper of 13 kinematic
// parts. As in a match, the keeper's pose moves on once a 60 Hz frame (about every other step:
// the animation runs per frame, the physics every 0.008 s) and the wall stands still between
// kicks; every 150 steps (1.2 s) the wall is set up again a little aside, as for a new turn (its
// figures hidden, moved and shown), and the ball is kicked at 30 m/s toward a new point of the goal.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using vx::Quat;
using vx::Vec3;

constexpr float kStep = 0.008f;
constexpr int kStepsPerKick = 150;
constexpr float kBallRadius = 0.11f;
constexpr float kPostRadius = 0.06f;
constexpr float kGoalHalfWidth = 3.66f;
constexpr float kGoalHeight = 2.44f;
constexpr float kNetDepth = 2.0f;
const Vec3 kSpot{0, kBallRadius, -20};

enum class Shape { Box, Sphere, Capsule, Cylinder };

// One keeper part: its shape, its parent among the parts (-1: the keeper's root) and its rest pose.
struct Part {
    Shape shape;
    Vec3 size;  // box: edges; sphere: x = radius; capsule, cylinder: x = radius, y = height
    int parent;
    Vec3 restPosition;
};

const std::array<Part, 13> kKeeper = {{
    {Shape::Box, {0.34f, 0.2f, 0.2f}, -1, {0, 0.95f, 0}},        // 0 pelvis
    {Shape::Box, {0.4f, 0.55f, 0.24f}, 0, {0, 0.38f, 0}},        // 1 torso
    {Shape::Sphere, {0.12f, 0, 0}, 1, {0, 0.42f, 0}},            // 2 head
    {Shape::Capsule, {0.06f, 0.32f, 0}, 1, {0.26f, 0.18f, 0}},   // 3 upper arm L
    {Shape::Capsule, {0.05f, 0.3f, 0}, 3, {0, -0.3f, 0}},        // 4 forearm L
    {Shape::Box, {0.1f, 0.16f, 0.05f}, 4, {0, -0.22f, 0}},       // 5 glove L
    {Shape::Capsule, {0.06f, 0.32f, 0}, 1, {-0.26f, 0.18f, 0}},  // 6 upper arm R
    {Shape::Capsule, {0.05f, 0.3f, 0}, 6, {0, -0.3f, 0}},        // 7 forearm R
    {Shape::Box, {0.1f, 0.16f, 0.05f}, 7, {0, -0.22f, 0}},       // 8 glove R
    {Shape::Capsule, {0.08f, 0.45f, 0}, 0, {0.11f, -0.3f, 0}},   // 9 thigh L
    {Shape::Capsule, {0.06f, 0.42f, 0}, 9, {0, -0.42f, 0}},      // 10 shin L
    {Shape::Capsule, {0.08f, 0.45f, 0}, 0, {-0.11f, -0.3f, 0}},  // 11 thigh R
    {Shape::Capsule, {0.06f, 0.42f, 0}, 11, {0, -0.42f, 0}},     // 12 shin R
}};

// The animation both worlds play, sampled at the step that starts each 60 Hz frame: the keeper's
// root sways and its arms swing.
int frameOf(int step) { return static_cast<int>(step * double{kStep} * 60.0); }
bool newFrame(int step) { return step == 0 || frameOf(step) != frameOf(step - 1); }
Vec3 keeperRoot(int step) { return {1.2f * std::sin(step * 0.02f), 0, 0.3f}; }
Quat partRotation(int part, int step) {
    const float swing = 60.0f * std::sin(step * 0.05f);
    if (part == 3) return vx::angleAxis(swing, {0, 0, 1});
    if (part == 6) return vx::angleAxis(-swing, {0, 0, 1});
    return Quat(1, 0, 0, 0);
}
// The wall of kick n: six figures in a line, a little aside each kick.
Vec3 wallFigure(int i, int kick) {
    return {-1.25f + 0.5f * static_cast<float>(i) + 0.3f * static_cast<float>(kick % 3 - 1), 0.9f, kSpot.z + 9.15f};
}
// Kick n aims at one of a few points of the goal mouth, posts and keeper included.
Vec3 kickVelocity(int kick) {
    static const Vec3 aims[] = {{3.66f, 1.2f, 0}, {0, 1.1f, 0}, {-2.5f, 2.3f, 0}, {1.5f, 0.4f, 0}, {-3.66f, 2.0f, 0}};
    const Vec3 d = aims[kick % 5] - kSpot;
    const float t = glm::length(Vec3(d.x, 0, d.z)) / 30.0f;
    const Vec3 flat = glm::normalize(Vec3(d.x, 0, d.z)) * 30.0f;
    return {flat.x, d.y / t + 0.5f * 9.81f * t, flat.z};
}

// The net: back, two sides and roof, each a grid of 8 x 4 quads.
void netMesh(std::vector<Vec3>& v, std::vector<std::uint32_t>& idx) {
    auto face = [&](Vec3 origin, Vec3 u, Vec3 w) {
        const auto base = static_cast<std::uint32_t>(v.size());
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 8; ++i) v.push_back(origin + u * (i / 8.0f) + w * (j / 4.0f));
        for (std::uint32_t j = 0; j < 4; ++j)
            for (std::uint32_t i = 0; i < 8; ++i) {
                const std::uint32_t a = base + j * 9 + i;
                idx.insert(idx.end(), {a, a + 1, a + 10, a, a + 10, a + 9});
            }
    };
    const float w = kGoalHalfWidth, h = kGoalHeight, d = kNetDepth;
    face({-w, 0, d}, {2 * w, 0, 0}, {0, h, 0});
    face({-w, 0, 0}, {0, 0, d}, {0, h, 0});
    face({w, 0, 0}, {0, 0, d}, {0, h, 0});
    face({-w, h, 0}, {2 * w, 0, 0}, {0, 0, d});
}

// ---- through the game's physics layer ----

struct GlueWorld {
    vx::Runtime rt;
    vx::Rigidbody* ball = nullptr;
    std::vector<vx::GameObject*> keeperParts;
    vx::GameObject* keeper = nullptr;
    std::vector<vx::GameObject*> wall;
    int step = 0;

    GlueWorld() {
        rt.time().fixedDeltaTime = kStep;
        vx::GameObject& ground = vx::GameObject::create("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<vx::BoxCollider>().setSize({100, 1, 100});

        post({kGoalHalfWidth, kGoalHeight / 2, 0}, vx::AxialCollider::Axis::Y, kGoalHeight);
        post({-kGoalHalfWidth, kGoalHeight / 2, 0}, vx::AxialCollider::Axis::Y, kGoalHeight);
        post({0, kGoalHeight, 0}, vx::AxialCollider::Axis::X, 2 * kGoalHalfWidth);

        vx::GameObject& net = vx::GameObject::create("Net");
        net.setTag("Net");
        std::vector<Vec3> v;
        std::vector<std::uint32_t> idx;
        netMesh(v, idx);
        net.addComponent<vx::MeshCollider>().setMesh(std::move(v), std::move(idx));

        for (int i = 0; i < 6; ++i) {
            vx::GameObject& f = vx::GameObject::create("Wall");
            f.setTag("Wall");
            f.transform().setPosition(wallFigure(i, 0));
            auto& c = f.addComponent<vx::CapsuleCollider>();
            c.setRadius(0.22f);
            c.setHeight(1.8f);
            wall.push_back(&f);
        }

        keeper = &vx::GameObject::create("Keeper");
        keeper->transform().setPosition(keeperRoot(0));
        for (const Part& p : kKeeper) {
            vx::Transform& parent =
                p.parent < 0 ? keeper->transform() : keeperParts[static_cast<std::size_t>(p.parent)]->transform();
            vx::GameObject& go = vx::GameObject::create("Part", &parent);
            go.setTag("Player");
            go.transform().setLocalPosition(p.restPosition);
            addShape(go, p);
            go.addComponent<vx::Rigidbody>().setKinematic(true);
            keeperParts.push_back(&go);
        }

        vx::GameObject& b = vx::GameObject::create("Ball");
        b.setTag("Ball");
        b.transform().setPosition(kSpot);
        auto& sphere = b.addComponent<vx::SphereCollider>();
        sphere.setRadius(kBallRadius);
        vx::PhysicMaterial m;
        m.bounciness = 0.6f;
        m.friction = 0.5f;
        sphere.setMaterial(m);
        ball = &b.addComponent<vx::Rigidbody>();
        ball->setMass(0.45f);
        ball->setDrag(0.1f);
        ball->setContinuousCollision(true);
    }

    static void post(const Vec3& at, vx::AxialCollider::Axis axis, float length) {
        vx::GameObject& go = vx::GameObject::create("Post");
        go.setTag("Obstacle");
        go.transform().setPosition(at);
        auto& c = go.addComponent<vx::CylinderCollider>();
        c.setDirection(axis);
        c.setRadius(kPostRadius);
        c.setHeight(length);
    }

    static void addShape(vx::GameObject& go, const Part& p) {
        switch (p.shape) {
            case Shape::Box:
                go.addComponent<vx::BoxCollider>().setSize(p.size);
                break;
            case Shape::Sphere:
                go.addComponent<vx::SphereCollider>().setRadius(p.size.x);
                break;
            case Shape::Capsule: {
                auto& c = go.addComponent<vx::CapsuleCollider>();
                c.setRadius(p.size.x);
                c.setHeight(p.size.y);
                break;
            }
            case Shape::Cylinder: {
                auto& c = go.addComponent<vx::CylinderCollider>();
                c.setRadius(p.size.x);
                c.setHeight(p.size.y);
                break;
            }
        }
    }

    void advance() {
        if (step % kStepsPerKick == 0) {
            const int kick = step / kStepsPerKick;
            for (std::size_t i = 0; i < wall.size(); ++i) {
                wall[i]->setActive(false);
                wall[i]->transform().setPosition(wallFigure(static_cast<int>(i), kick));
                wall[i]->setActive(true);
            }
            ball->setPosition(kSpot);
            ball->setAngularVelocity(Vec3(0.0f));
            ball->setVelocity(kickVelocity(kick));
        }
        if (newFrame(step)) {
            keeper->transform().setPosition(keeperRoot(step));
            for (std::size_t i = 0; i < keeperParts.size(); ++i)
                keeperParts[i]->transform().setLocalRotation(partRotation(static_cast<int>(i), step));
        }
        rt.system<vx::PhysicsWorld>().fixedStep(kStep);
        ++step;
    }
};

// ---- bare Bullet, configured as the game's layer configures it ----
// Bullet multiplies the two sides' friction and bounce; the values below give the products that
// the game's layer gets by averaging the same materials (pitch, posts, net, figures: friction 0.6,
// no bounce; ball: friction 0.5, bounce 0.6).
constexpr float kSurface = 1.0f;
constexpr float kBallFriction = 0.55f;
constexpr float kBallBounce = 0.3f;

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }

// The layer's margin for boxes and cylinders: Bullet's 0.04 m, or less for thin ones.
template <class S>
S* thin(S* shape, float smallestHalfExtent) {
    shape->setMargin(std::min(0.04f, 0.25f * smallestHalfExtent));
    return shape;
}
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Vec3> netVertices;
    std::vector<std::uint32_t> netIndices32;
    std::vector<int> netIndices;
    std::unique_ptr<btTriangleIndexVertexArray> netArray;
    btRigidBody* ball = nullptr;
    std::vector<btRigidBody*> keeperParts;
    std::vector<btRigidBody*> wall;
    int step = 0;

    BareWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        dispatcher.setDispatcherFlags(0);
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;

        add(new btBoxShape(btVector3(50, 0.5f, 50)), {0, -0.5f, 0}, 0, kSurface, kSurface);
        for (const float x : {kGoalHalfWidth, -kGoalHalfWidth})
            add(thin(new btCylinderShape(btVector3(kPostRadius, kGoalHeight / 2, kPostRadius)), kPostRadius),
                {x, kGoalHeight / 2, 0}, 0, kSurface, kSurface);
        add(thin(new btCylinderShapeX(btVector3(kGoalHalfWidth, kPostRadius, kPostRadius)), kPostRadius),
            {0, kGoalHeight, 0}, 0, kSurface, kSurface);

        netMesh(netVertices, netIndices32);
        netIndices.assign(netIndices32.begin(), netIndices32.end());
        netArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(netIndices.size() / 3), netIndices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(netVertices.size()), &netVertices[0].x, static_cast<int>(sizeof(Vec3)));
        add(new btBvhTriangleMeshShape(netArray.get(), true), {0, 0, 0}, 0, kSurface, kSurface);

        for (int i = 0; i < 6; ++i)
            wall.push_back(add(new btCapsuleShape(0.22f, 1.8f - 0.44f), wallFigure(i, 0), 0, kSurface, kSurface));
        for (const Part& p : kKeeper) keeperParts.push_back(kinematic(shapeOf(p), Vec3(0.0f)));
        placeKeeper();

        auto* sphere = new btSphereShape(kBallRadius);
        ball = add(sphere, kSpot, 0.45f, kBallFriction, kBallBounce);
        ball->setFlags(ball->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        ball->setGravity(world.getGravity());
        ball->setDamping(1.0f - std::exp(-0.1f), 1.0f - std::exp(-0.05f));
        ball->setCcdMotionThreshold(kBallRadius * 0.5f);
        ball->setCcdSweptSphereRadius(kBallRadius * 0.9f);
    }

    ~BareWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    static btCollisionShape* shapeOf(const Part& p) {
        switch (p.shape) {
            case Shape::Box:
                return thin(new btBoxShape(bt(p.size * 0.5f)), 0.5f * std::min({p.size.x, p.size.y, p.size.z}));
            case Shape::Sphere:
                return new btSphereShape(p.size.x);
            case Shape::Capsule:
                return new btCapsuleShape(p.size.x, p.size.y - 2 * p.size.x);
            case Shape::Cylinder:
                return thin(new btCylinderShape(btVector3(p.size.x, p.size.y / 2, p.size.x)),
                            std::min(p.size.x, p.size.y / 2));
        }
        return nullptr;
    }

    btRigidBody* add(btCollisionShape* shape, const Vec3& at, float mass, float friction, float restitution) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), bt(at));
        info.m_friction = friction;
        info.m_restitution = restitution;
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies.back().get();
        b->setContactProcessingThreshold(shape->getContactBreakingThreshold(gContactBreakingThreshold));
        world.addRigidBody(b);
        return b;
    }

    btRigidBody* kinematic(btCollisionShape* shape, const Vec3& at) {
        btRigidBody* b = add(shape, at, 0, kSurface, kSurface);
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setActivationState(DISABLE_DEACTIVATION);
        return b;
    }

    // World poses of the keeper's parts from the same animation, composed down the hierarchy.
    void placeKeeper() {
        std::array<btTransform, kKeeper.size()> pose;
        const btTransform root(btQuaternion::getIdentity(), bt(keeperRoot(step)));
        for (std::size_t i = 0; i < kKeeper.size(); ++i) {
            const btTransform local(bt(partRotation(static_cast<int>(i), step)), bt(kKeeper[i].restPosition));
            pose[i] = (kKeeper[i].parent < 0 ? root : pose[static_cast<std::size_t>(kKeeper[i].parent)]) * local;
            keeperParts[i]->setWorldTransform(pose[i]);
        }
    }

    void advance() {
        if (step % kStepsPerKick == 0) {
            const int kick = step / kStepsPerKick;
            for (btRigidBody* f : wall) world.removeRigidBody(f);
            for (std::size_t i = 0; i < wall.size(); ++i) {
                wall[i]->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), bt(wallFigure(static_cast<int>(i), kick))));
                world.addRigidBody(wall[i]);
            }
            const btTransform spot(btQuaternion::getIdentity(), bt(kSpot));
            ball->setWorldTransform(spot);
            ball->setInterpolationWorldTransform(spot);
            ball->setAngularVelocity(btVector3(0, 0, 0));
            ball->setLinearVelocity(bt(kickVelocity(step / kStepsPerKick)));
            ball->activate(true);
        }
        if (newFrame(step)) placeKeeper();
        world.stepSimulation(kStep, 0);
        ++step;
    }
};

void BM_PhysicsStepGlue(benchmark::State& state) {
    GlueWorld w;
    for (auto _ : state) w.advance();
    benchmark::DoNotOptimize(w.ball->position());
}

void BM_PhysicsStepBareBullet(benchmark::State& state) {
    BareWorld w;
    for (auto _ : state) w.advance();
    benchmark::DoNotOptimize(w.ball->getWorldTransform().getOrigin().x());
}

BENCHMARK(BM_PhysicsStepGlue)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStepBareBullet)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
