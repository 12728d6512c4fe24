#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

namespace vx {

namespace {

constexpr btScalar kSleepLinear = 0.1f;   // m/s below which a body may fall asleep (after 2 s)
constexpr btScalar kSleepAngular = 0.1f;  // rad/s

const PhysicsBody* bodyOf(const btCollisionObject* o) { return static_cast<const PhysicsBody*>(o->getUserPointer()); }

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
}

// One combined surface value of two touching bodies, by their materials' rules; Bullet's own
// product for objects that are not ours.
template <float PhysicMaterial::*Value, PhysicMaterialCombine PhysicMaterial::*Rule,
          btScalar (btCollisionObject::*BulletValue)() const>
btScalar combined(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsBody* pa = bodyOf(a);
    const PhysicsBody* pb = bodyOf(b);
    if (!pa || !pb) return (a->*BulletValue)() * (b->*BulletValue)();
    return PhysicMaterial::combine(pa->material.*Value, pa->material.*Rule, pb->material.*Value, pb->material.*Rule);
}

// Bullet's world, letting us tell apart the contacts it adds ahead of a fast body within a step:
// they say where the body may arrive, not that it touches.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), _tree(broadphase) {}

    bool isPredictive(const btPersistentManifold* m) const {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            if (m_predictiveManifolds[i] == m) return true;
        return false;
    }

    // Bullet's own velocities of kinematic bodies, in its order, except that one of ours standing
    // still owes them until they are read (see PhysicsBody::velocityDue).
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
            if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
            auto* b = static_cast<PhysicsBody*>(body->getUserPointer());
            if (b && !body->getMotionState() && timeStep != btScalar(0) &&
                sameBits(body->getInterpolationWorldTransform(), body->getWorldTransform())) {
                b->velocityDue = timeStep;
                continue;
            }
            if (b) b->velocityDue = 0;
            body->saveKinematicState(timeStep);
        }
    }

    // The solver reads the velocities of kinematic bodies in contact with moving ones.
    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            const btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* c = m->getBody1();
            if (a->isStaticOrKinematicObject() == c->isStaticOrKinematicObject()) continue;
            const btCollisionObject* still = a->isStaticOrKinematicObject() ? a : c;
            if (const auto* b = static_cast<const PhysicsBody*>(still->getUserPointer())) b->settleVelocity();
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    // Bullet's own refresh of every body's bounds, in its order and with its values, except that a
    // static or kinematic body that was not placed since hands the broadphase its last bounds again
    // instead of working them out from its shape once more. (Skipping the broadphase call would
    // change the order in which it finds pairs, and so the contacts' order.)
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
            auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
            btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (b && b->boundsKept) {
                setAabb(proxy, b->boundsMin, b->boundsMax);
                continue;
            }
            if (!b || !o->isStaticOrKinematicObject()) {
                updateSingleAabb(o);  // a dynamic body's bounds also cover its sweep
                continue;
            }
            // Bullet's sums for a body that does not move by itself: its shape's bounds at its pose,
            // widened by the contact threshold. One too large to move is Bullet's to take out.
            btVector3 min, max;
            o->getCollisionShape()->getAabb(o->getWorldTransform(), min, max);
            const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
            min -= pad;
            max += pad;
            if (!o->isStaticObject() && !((max - min).length2() < btScalar(1e12))) {
                updateSingleAabb(o);
                continue;
            }
            setAabb(proxy, min, max);
            b->boundsMin = min;
            b->boundsMax = max;
            b->boundsKept = true;
        }
    }

private:
    // The broadphase's setAabb. Bounds that the body's (padded) leaf of the tree still holds change
    // no tree and start no pair search: Bullet then only counts the call and moves the body to the
    // front of this step's list, which is done here directly, without the rest of its sums. That
    // copies Bullet 3.24's own bookkeeping; another version takes its full call until checked.
    static constexpr bool kBookkeepingChecked = BT_BULLET_VERSION == 324;
    void setAabb(btBroadphaseProxy* handle, const btVector3& min, const btVector3& max) {
        auto* proxy = static_cast<btDbvtProxy*>(handle);
        const btDbvtVolume& leaf = proxy->leaf->volume;
        // Held, and so also overlapping the leaf, which Bullet tests first.
        const bool held = min.x() <= max.x() && min.y() <= max.y() && min.z() <= max.z() &&
                          leaf.Mins().x() <= min.x() && leaf.Mins().y() <= min.y() && leaf.Mins().z() <= min.z() &&
                          leaf.Maxs().x() >= max.x() && leaf.Maxs().y() >= max.y() && leaf.Maxs().z() >= max.z();
        if (!kBookkeepingChecked || proxy->stage == btDbvtBroadphase::STAGECOUNT || !held) {
            _tree->setAabb(proxy, min, max, m_dispatcher1);
            return;
        }
        ++_tree->m_updates_call;
        btDbvtProxy*& from = _tree->m_stageRoots[proxy->stage];
        if (proxy->links[0])
            proxy->links[0]->links[1] = proxy->links[1];
        else
            from = proxy->links[1];
        if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
        proxy->m_aabbMin = min;
        proxy->m_aabbMax = max;
        proxy->stage = _tree->m_stageCurrent;
        btDbvtProxy*& to = _tree->m_stageRoots[_tree->m_stageCurrent];
        proxy->links[0] = nullptr;
        proxy->links[1] = to;
        if (to) to->links[0] = proxy;
        to = proxy;
    }

    btDbvtBroadphase* _tree;
};

// The nearest hit, passing through colliders that are left out of ray tests.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    Collider* collider = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const PhysicsBody* b = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && !b->ignoresRaycast();
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const PhysicsBody* b = bodyOf(r.m_collisionObject);
        Collider* c = b->shapeColliders.size() == 1 ? b->shapeColliders[0] : nullptr;
        // In a compound Bullet names the child hit (a triangle mesh child names its triangle instead).
        if (!c && r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1)
            c = b->colliderOfChild(r.m_localShapeInfo->m_triangleIndex);
        if (c && c->ignoreRaycast()) return m_closestHitFraction;
        collider = c ? c : b->shapeColliders.front();
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

int steadiness(const PhysicsBody& b) { return b.dynamic ? 0 : b.kinematic ? 1 : 2; }

Vec3 velocityOf(const PhysicsBody& b) {
    if (!b.body || !(b.dynamic || b.kinematic)) return Vec3(0.0f);
    b.settleVelocity();
    return toVx(b.body->getLinearVelocity());
}

}  // namespace

struct PhysicsWorld::Impl {
    // A manifold of a pair within the touching distance after a step.
    struct Found {
        std::uint64_t key;
        int order;  // index among the dispatcher's manifolds: a fixed order within a pair
        const btPersistentManifold* manifold;
        btScalar distance;  // closest point, m
    };
    struct Range {
        std::size_t begin, end;  // into found
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    using ByObject = std::unordered_map<const GameObject*, PhysicsBody*>;
    static constexpr std::size_t kSpares = 16;  // bodies kept for reuse, at most
    // Blank spares (with no object) made after a scene's bodies were built, so that the wall
    // players first shown in the early turns, before enough bodies were left behind, allocate none
    // of ours: a turn takes its new players before the last turn's become spares.
    static constexpr std::size_t kBlanks = 12;
    static constexpr int kSceneBuild = 16;  // bodies built at once that are taken for a scene's build

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in creation order, which is Bullet's order too
    ByObject byObject;
    // Bodies that lost every component, out of the world, and map entries let go, kept so that
    // objects hidden and shown again (the wall between kicks) allocate nothing.
    std::vector<std::unique_ptr<PhysicsBody>> spares;
    std::vector<ByObject::node_type> spareEntries;
    std::uint32_t nextId = 1;
    bool dispatching = false;
    bool changes = false;  // a body is dirty

    // Reused every step, so the step allocates nothing once the scene has settled.
    std::vector<Found> found;
    std::vector<std::uint64_t> touching;  // sorted pair keys
    std::vector<std::uint64_t> nextTouching;
    std::vector<Range> entered;
    Collision collision;
    PhysicsBody::PoseCache poses;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Keep contact points up to 2 cm for every pair, so touching can last while any point is
        // within kStayDistance; by default a small shape (the ball: 2 mm) drops them far earlier.
        // Each body still solves only the points its shape would have kept (see build()).
        dispatcher.setDispatcherFlags(0);
        // Push overlapping bodies apart without adding speed, however shallow the overlap: Bullet's
        // default turns overlaps of up to 4 cm into speed, a small bounce of their own.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
        spares.reserve(kSpares);
        spareEntries.reserve(kSpares);
        found.reserve(64);
        touching.reserve(64);
        nextTouching.reserve(64);
        entered.reserve(16);
        collision.contacts.reserve(16);
        gCalculateCombinedRestitutionCallback =
            &combined<&PhysicMaterial::bounciness, &PhysicMaterial::bounceCombine, &btCollisionObject::getRestitution>;
        gCalculateCombinedFrictionCallback =
            &combined<&PhysicMaterial::friction, &PhysicMaterial::frictionCombine, &btCollisionObject::getFriction>;
    }

    ~Impl() {
        for (auto& b : bodies) {
            if (b->body) world.removeRigidBody(b->body.get());
            for (Collider* c : b->colliders) c->_body = nullptr;
            if (b->rigidbody) b->rigidbody->_body = nullptr;
        }
    }

    // The object's body; a new one if its last one lost every component, so that a body left for
    // freeing (or a new object at a freed one's address) does not inherit old touches. A new body
    // is a spare if there is one, best the object's own last one.
    PhysicsBody& bodyFor(GameObject& go) {
        auto it = byObject.find(&go);
        if (it != byObject.end() && (!it->second->colliders.empty() || it->second->rigidbody)) return *it->second;
        std::unique_ptr<PhysicsBody> b = takeSpare(go);
        b->id = nextId++;
        b->object = &go;
        b->world = &world;
        b->changes = &changes;
        changes = true;
        PhysicsBody& ref = *b;
        bodies.push_back(std::move(b));
        if (it != byObject.end()) {
            it->second = &ref;
        } else if (!spareEntries.empty()) {
            ByObject::node_type entry = std::move(spareEntries.back());
            spareEntries.pop_back();
            entry.key() = &go;
            entry.mapped() = &ref;
            byObject.insert(std::move(entry));
        } else {
            byObject.emplace(&go, &ref);
        }
        return ref;
    }

    std::unique_ptr<PhysicsBody> takeSpare(const GameObject& go) {
        if (spares.empty()) return std::make_unique<PhysicsBody>();
        auto pick = std::find_if(spares.begin(), spares.end(), [&](const auto& s) { return s->object == &go; });
        if (pick == spares.end()) pick = spares.end() - 1;
        std::unique_ptr<PhysicsBody> b = std::move(*pick);
        spares.erase(pick);
        // As new, but for what a rebuild may take back.
        b->rigidbody = nullptr;
        b->dirty = true;
        b->material = PhysicMaterial{};
        b->dynamic = false;
        b->kinematic = false;
        b->syncedPosition = Vec3(0.0f);
        b->syncedRotation = Quat(1, 0, 0, 0);
        b->syncedStamp = 0;
        b->boundsKept = false;
        return b;
    }

    // Out of the world; the shapes and the Bullet body's storage stay for a rebuild.
    void unbuild(PhysicsBody& b) {
        if (!b.body) return;
        if (b.dynamic && b.rigidbody) {
            b.rigidbody->_velocity = toVx(b.body->getLinearVelocity());
            b.rigidbody->_angularVelocity = toVx(b.body->getAngularVelocity());
        }
        world.removeRigidBody(b.body.get());
        b.velocityDue = 0;
        b.bodyStore = std::move(b.body);
    }

    // Whether the kept shapes are what the colliders would make now.
    static bool madeAlike(const PhysicsBody& b, const Vec3& scale) {
        if (b.madeFrom.size() != b.colliders.size() || b.madeScale != scale || b.madeDynamic != b.dynamic ||
            !b.bodyShape)
            return false;
        for (std::size_t i = 0; i < b.colliders.size(); ++i)
            if (b.madeFrom[i].collider != b.colliders[i] || b.madeFrom[i].stamp != b.colliders[i]->_shapeStamp)
                return false;
        return true;
    }

    void makeShapes(PhysicsBody& b, const Vec3& scale) {
        b.shapes.clear();
        b.shapeColliders.clear();
        b.madeFrom.clear();
        for (Collider* c : b.colliders) {
            b.madeFrom.push_back({c, c->_shapeStamp});
            if (b.dynamic && !c->canBeDynamic()) continue;
            if (btCollisionShape* s = c->createShape(scale)) {
                b.shapes.emplace_back(s);
                b.shapeColliders.push_back(c);
            }
        }
        b.madeScale = scale;
        b.madeDynamic = b.dynamic;
        if (b.shapes.empty()) {
            b.shapes.push_back(std::make_unique<btEmptyShape>());
            b.bodyShape = b.shapes.back().get();
        } else if (b.shapes.size() == 1 && b.shapeColliders[0]->center() == Vec3(0.0f)) {
            b.bodyShape = b.shapes[0].get();  // a lone centred shape, so continuous collision can sweep it
        } else {
            auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.shapes.size()));
            for (std::size_t i = 0; i < b.shapeColliders.size(); ++i)
                compound->addChildShape(
                    btTransform(btQuaternion::getIdentity(), toBullet(b.shapeColliders[i]->center() * scale)),
                    b.shapes[i].get());
            b.bodyShape = compound.get();
            b.shapes.push_back(std::move(compound));
        }
    }

    void build(PhysicsBody& b) {
        unbuild(b);
        b.dirty = false;
        if (b.colliders.empty() && !b.rigidbody) return;
        Rigidbody* rb = b.rigidbody;
        b.kinematic = rb && rb->_isKinematic;
        b.dynamic = rb && !rb->_isKinematic;

        const Transform& t = b.object->transform();
        const Vec3 scale = glm::abs(t.lossyScale());
        Vec3 position;
        Quat rotation;
        PhysicsBody::worldPose(t, position, rotation);

        for (const Collider* c : b.colliders)
            if (b.dynamic && !c->canBeDynamic())
                Log::error("Collider on '" + b.object->name() +
                           "' left out: a triangle mesh cannot move with a dynamic rigid body");
        if (!madeAlike(b, scale)) makeShapes(b, scale);
        btCollisionShape* shape = b.bodyShape;
        b.material = b.shapeColliders.empty() ? PhysicMaterial{} : b.shapeColliders[0]->material();

        const btScalar mass = b.dynamic ? rb->_mass : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (b.dynamic) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(toBullet(glm::normalize(rotation)), toBullet(position));
        info.m_friction = b.material.friction;
        info.m_restitution = b.material.bounciness;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        if (b.bodyStore) {
            // A Bullet body constructed afresh in the last one's storage.
            btRigidBody* storage = b.bodyStore.release();
            storage->~btRigidBody();
            b.body.reset(new (storage) btRigidBody(info));
        } else {
            b.body = std::make_unique<btRigidBody>(info);
        }
        btRigidBody& body = *b.body;
        body.setUserPointer(&b);
        // Bullet's own threshold for this shape: points further apart are kept for the contact
        // report but left out of the solver, which would take them as a nearer surface and cut
        // the bounce short.
        body.setContactProcessingThreshold(shape->getContactBreakingThreshold(gContactBreakingThreshold));
        if (b.kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        if (b.dynamic) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        world.addRigidBody(&body);
        if (b.dynamic) {
            rb->applyDamping();
            rb->applyContinuousCollision();
            body.setGravity(rb->_useGravity ? world.getGravity() : btVector3(0, 0, 0));
            body.setLinearVelocity(toBullet(rb->_velocity));
            body.setAngularVelocity(toBullet(rb->_angularVelocity));
        }
        b.syncedPosition = position;
        b.syncedRotation = rotation;
        b.syncedStamp = Transform::writeStamp();
        b.boundsKept = false;
    }

    // Builds what changed and lets go of bodies left with no component. Never during a dispatch:
    // the pairs being reported still point at these bodies.
    void applyChanges() {
        if (dispatching || !changes) return;
        changes = false;
        bool emptied = false;
        int built = 0;
        for (auto& b : bodies) {
            if (!b->dirty) continue;
            build(*b);
            if (b->body) {
                ++built;
            } else {
                auto it = byObject.find(b->object);  // the object may be gone: its address is only a key
                if (it != byObject.end() && it->second == b.get()) {
                    if (spareEntries.size() < kSpares)
                        spareEntries.push_back(byObject.extract(it));
                    else
                        byObject.erase(it);
                }
                emptied = true;
            }
        }
        if (built >= kSceneBuild) makeBlanks();
        if (!emptied) return;
        // The bodies left keep their order; the emptied ones become spares or are freed.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i]->body) {
                if (kept != i) bodies[kept] = std::move(bodies[i]);
                ++kept;
            } else if (spares.size() < kSpares || !spares.front()->object) {
                if (spares.size() == kSpares) spares.erase(spares.begin());  // a blank makes room
                spares.push_back(std::move(bodies[i]));
            }
        }
        bodies.resize(kept);
    }

    // Blanks go first, so a body left behind is taken before them.
    void makeBlanks() {
        std::size_t blanks = 0;
        while (blanks < spares.size() && !spares[blanks]->object) ++blanks;
        for (; blanks < kBlanks && spares.size() < kSpares; ++blanks)
            spares.insert(spares.begin(), std::make_unique<PhysicsBody>());
    }

    void pushTransforms(bool refreshBounds) {
        poses.clear();
        for (auto& b : bodies)
            if (b->body) b->pushTransform(refreshBounds, &poses);
    }

    void pullTransforms() {
        for (auto& b : bodies)
            if (b->body && b->dynamic && b->body->isActive()) b->pullTransform();
    }

    void findContacts() {
        found.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int points = m->getNumContacts();
            if (points == 0 || world.isPredictive(m)) continue;
            const PhysicsBody* a = bodyOf(m->getBody0());
            const PhysicsBody* b = bodyOf(m->getBody1());
            if (!a || !b) continue;
            btScalar d = m->getContactPoint(0).getDistance();
            for (int j = 1; j < points; ++j) d = std::min(d, m->getContactPoint(j).getDistance());
            if (d > kStayDistance) continue;
            found.push_back({pairKey(a->id, b->id), i, m, d});
        }
        std::sort(found.begin(), found.end(),
                  [](const Found& x, const Found& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
        nextTouching.clear();
        entered.clear();
        for (std::size_t s = 0; s < found.size();) {
            std::size_t e = s;
            btScalar d = found[s].distance;
            while (e < found.size() && found[e].key == found[s].key) d = std::min(d, found[e++].distance);
            const bool was = std::binary_search(touching.begin(), touching.end(), found[s].key);
            if (d <= (was ? kStayDistance : kEnterDistance)) {
                nextTouching.push_back(found[s].key);
                if (!was) entered.push_back({s, e});
            }
            s = e;
        }
        touching.swap(nextTouching);
    }

    void dispatch() {
        dispatching = true;
        for (const Range& r : entered) {
            const btPersistentManifold* m = found[r.begin].manifold;
            const PhysicsBody* a = bodyOf(m->getBody0());
            const PhysicsBody* b = bodyOf(m->getBody1());
            if (a->id > b->id) std::swap(a, b);
            const Vec3 relative = velocityOf(*a) - velocityOf(*b);
            deliver(*a, *b, r, relative);
            deliver(*b, *a, r, -relative);
        }
        dispatching = false;
    }

    void deliver(const PhysicsBody& receiver, const PhysicsBody& other, const Range& r, const Vec3& relative) {
        Collision& c = collision;
        c.gameObject = other.object;
        c.tag = other.object->tag();
        c.relativeVelocity = relative;
        c.contacts.clear();
        // The point lies on the surface of what was hit: the steadier body (static, then kinematic),
        // else the other one; so a post and the ball name the same point on the post.
        const bool onOther = steadiness(other) >= steadiness(receiver);
        for (std::size_t k = r.begin; k < r.end; ++k) {
            const btPersistentManifold* m = found[k].manifold;
            const bool first = bodyOf(m->getBody0()) == &receiver;
            const bool onB = first == onOther;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() > kStayDistance) continue;
                // Bullet's normal points from the second body toward the first.
                c.contacts.push_back({toVx(onB ? p.getPositionWorldOnB() : p.getPositionWorldOnA()),
                                      toVx(first ? p.m_normalWorldOnB : -p.m_normalWorldOnB)});
            }
        }
        GameObject& go = *receiver.object;
        const std::size_t n = go.components().size();  // components added by a handler hear the next contact
        for (std::size_t i = 0; i < n; ++i) {
            Component* comp = go.components()[i].get();
            if (comp->isActiveAndEnabled()) comp->onCollisionEnter(c);
        }
    }
};

PhysicsWorld::PhysicsWorld(Runtime&) : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(float dt) {
    Impl& w = *_impl;
    w.applyChanges();
    w.pushTransforms(false);
    w.world.stepSimulation(dt, 0);  // exactly one step of dt
    w.pullTransforms();
    w.findContacts();
    w.dispatch();
    w.applyChanges();
}

Vec3 PhysicsWorld::gravity() const { return toVx(_impl->world.getGravity()); }

void PhysicsWorld::setGravity(const Vec3& g) {
    _impl->world.setGravity(toBullet(g));
    for (auto& b : _impl->bodies)
        if (b->body && b->dynamic && b->rigidbody && b->rigidbody->useGravity()) b->body->setGravity(toBullet(g));
}

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    Impl& w = *_impl;
    const float len = glm::length(ray.direction);
    if (!(maxDistance > 0.0f) || len < 1e-9f) return false;
    w.applyChanges();
    w.pushTransforms(true);
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + ray.direction * (maxDistance / len));
    RayCallback cb(from, to);
    w.world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit.gameObject = bodyOf(cb.m_collisionObject)->object;
    hit.collider = cb.collider;
    hit.point = toVx(cb.m_hitPointWorld);
    hit.normal = glm::normalize(toVx(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return true;
}

int PhysicsWorld::bodyCount() const { return _impl->world.getNumCollisionObjects(); }

void PhysicsWorld::attach(Collider& collider) {
    if (collider._body) return;
    PhysicsBody& b = _impl->bodyFor(collider.gameObject());
    b.colliders.push_back(&collider);
    b.markDirty();
    collider._body = &b;
}

void PhysicsWorld::attach(Rigidbody& rigidbody) {
    if (rigidbody._body) return;
    PhysicsBody& b = _impl->bodyFor(rigidbody.gameObject());
    if (b.rigidbody) {
        Log::error("Second Rigidbody on '" + rigidbody.gameObject().name() + "' ignored: an object has one body");
        return;
    }
    b.rigidbody = &rigidbody;
    b.markDirty();
    rigidbody._body = &b;
}

}  // namespace vx
