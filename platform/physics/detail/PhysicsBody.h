#pragma once

// Internal to the physics glue (it brings in Bullet): only platform/physics includes it, which
// scripts/check_layers.sh holds to.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicMaterial.h"

namespace vx {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

inline btVector3 toBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVx(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toVx(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
// Equal bit for bit (where == takes -0 for 0).
inline bool sameBits(const btTransform& a, const btTransform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The Bullet body of one scene object: its Rigidbody (none: static) and the colliders on that object.
// Components only flag it dirty; the world rebuilds it before the next step or ray test.
struct PhysicsBody {
    // World poses of transforms by composing rotations down their parents, cheaper than the
    // transforms' matrices; the same sums both write and compare, so results agree exactly.
    // A cache remembers the parents posed in one pass, so that the parts of one figure share their
    // parents' work: a slot per transform by its address, where a parent taking another's slot is
    // only worked out again. Only while no transform changes; clear() starts the next pass.
    struct PoseCache {
        struct Entry {
            const Transform* transform = nullptr;
            std::uint64_t pass = 0;  // the pass it was posed in
            Vec3 position{0.0f};
            Quat rotation{1, 0, 0, 0};
            Vec3 scale{1.0f};
        };
        std::array<Entry, 64> entries;
        std::uint64_t pass = 1;
        void clear() { ++pass; }
        Entry& slot(const Transform* t) {
            const auto a = reinterpret_cast<std::uintptr_t>(t);
            return entries[((a >> 4) ^ (a >> 10)) % entries.size()];
        }
    };

    // Room for a body of a few colliders from the start, so building it (again) allocates nothing.
    PhysicsBody() {
        colliders.reserve(2);
        shapes.reserve(3);
        shapeColliders.reserve(2);
        madeFrom.reserve(2);
    }

    std::uint32_t id = 0;  // creation order: contact pairs are ordered by it, the same way every run
    GameObject* object = nullptr;
    btDiscreteDynamicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;  // enabled colliders on the object, in the order they were enabled
    bool dirty = true;
    bool* changes = nullptr;  // the world's note that some body is dirty
    void markDirty() {
        dirty = true;
        if (changes) *changes = true;
    }

    // Built state.
    std::unique_ptr<btRigidBody> body;  // in the world while set
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the compound, if any, last
    std::vector<Collider*> shapeColliders;                  // the collider of each compound child
    btCollisionShape* bodyShape = nullptr;                  // the one of shapes the body has

    // Kept after the body leaves the world, so that a body built again from the same colliders (a
    // wall player shown for the next kick) takes its shapes and Bullet body back instead of new
    // ones: what the shapes were made from, and the storage of the last Bullet body.
    struct Making {
        const Collider* collider;  // compared only: it may be gone
        std::uint64_t stamp;
    };
    std::vector<Making> madeFrom;
    Vec3 madeScale{0.0f};
    bool madeDynamic = false;
    std::unique_ptr<btRigidBody> bodyStore;
    PhysicMaterial material;                                // of the first collider: Bullet keeps one per body
    bool dynamic = false;
    bool kinematic = false;
    Vec3 syncedPosition{0.0f};  // world pose last exchanged with Bullet
    Quat syncedRotation{1, 0, 0, 0};
    std::uint64_t syncedStamp = 0;  // Transform::writeStamp() then: a transform not moved since has that pose
    // Broadphase bounds Bullet last gave a static or kinematic body, valid until the body is placed
    // again: they depend on nothing but its pose and shape.
    bool boundsKept = false;
    btVector3 boundsMin{0, 0, 0};
    btVector3 boundsMax{0, 0, 0};

    // A kinematic body standing still at the start of a step (the step's move starts and ends at
    // its pose) has its velocities worked out by Bullet only when something reads them: the solver
    // for a contact with a moving body, a contact report, a script. Nothing else does, and a move
    // inside a step is followed by the step's own velocities, so the sums are skipped for the many
    // still limbs nothing touches. velocityDue: the step (s) still owed, 0 if none.
    mutable btScalar velocityDue = 0;
    // Bullet's velocities of the step owed, from the pose it still stands at.
    void settleVelocity() const {
        if (velocityDue == btScalar(0)) return;
        const btScalar step = velocityDue;
        velocityDue = 0;
        body->saveKinematicState(step);
    }

    // Moves the Bullet body to its object's transform if that changed since the last exchange:
    // a kinematic body is carried there by the next step (with the velocity of that move), any other
    // body is placed there at once. Outside a step the broadphase must learn of the move at once
    // (refreshBounds); a step refreshes every body's bounds itself.
    void pushTransform(bool refreshBounds, PoseCache* cache = nullptr);
    // Writes a moving dynamic body's pose to its object's transform.
    void pullTransform();
    // Places the body and its object at once, with no velocity from the move.
    void teleport(const Vec3& position, const Quat& rotation);
    Collider* colliderOfChild(int childIndex) const;
    bool ignoresRaycast() const;  // every collider is left out of ray tests
    static void worldPose(const Transform& t, Vec3& position, Quat& rotation, PoseCache* cache = nullptr);
};

}  // namespace vx
