#include "platform/physics/detail/PhysicsBody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace vx {

namespace {
void composeDown(const Transform& t, Vec3& position, Quat& rotation, Vec3& scale, PhysicsBody::PoseCache* cache) {
    const Transform* parent = t.parent();
    if (!parent) {
        position = t.localPosition();
        rotation = t.localRotation();
        scale = t.localScale();
        return;
    }
    PhysicsBody::PoseCache::Entry* known = cache ? &cache->slot(parent) : nullptr;
    if (known && known->transform == parent && known->pass == cache->pass) {
        position = known->position;
        rotation = known->rotation;
        scale = known->scale;
    } else {
        composeDown(*parent, position, rotation, scale, cache);
        if (known) *known = {parent, cache->pass, position, rotation, scale};
    }
    position += rotation * (scale * t.localPosition());
    rotation = rotation * t.localRotation();
    scale *= t.localScale();
}
}  // namespace

void PhysicsBody::worldPose(const Transform& t, Vec3& position, Quat& rotation, PoseCache* cache) {
    Vec3 scale;
    composeDown(t, position, rotation, scale, cache);
    // A body is often the parent of the next one (a limb of the one before).
    if (cache) cache->slot(&t) = {&t, cache->pass, position, rotation, scale};
}

void PhysicsBody::pushTransform(bool refreshBounds, PoseCache* cache) {
    const Transform& t = object->transform();
    if (!t.movedSince(syncedStamp)) return;
    syncedStamp = Transform::writeStamp();
    Vec3 p;
    Quat q;
    worldPose(t, p, q, cache);
    if (p == syncedPosition && q == syncedRotation) return;
    const btTransform pose(toBullet(q), toBullet(p));  // Bullet normalises as it turns q into a matrix
    // Inside a step the step's own velocities follow at once; outside one, a reader may come first.
    if (refreshBounds)
        settleVelocity();
    else
        velocityDue = 0;
    body->setWorldTransform(pose);
    boundsKept = false;
    // A kinematic body keeps its previous pose as the start of the move, so the step gives it the
    // velocity of that move; anything else is placed without one.
    if (!kinematic) body->setInterpolationWorldTransform(pose);
    if (dynamic) body->activate(true);
    if (refreshBounds) world->updateSingleAabb(body.get());
    syncedPosition = p;
    syncedRotation = q;
}

void PhysicsBody::pullTransform() {
    Transform& t = object->transform();
    const btTransform& pose = body->getWorldTransform();
    t.setPosition(toVx(pose.getOrigin()));
    t.setRotation(toVx(pose.getRotation()));
    // Read back what the transform now says, so an untouched transform is not taken for a move.
    worldPose(t, syncedPosition, syncedRotation);
    syncedStamp = Transform::writeStamp();
}

void PhysicsBody::teleport(const Vec3& position, const Quat& rotation) {
    Transform& t = object->transform();
    t.setPosition(position);
    t.setRotation(rotation);
    const btTransform pose(toBullet(glm::normalize(rotation)), toBullet(position));
    settleVelocity();
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    boundsKept = false;
    if (dynamic) body->activate(true);
    world->updateSingleAabb(body.get());
    worldPose(t, syncedPosition, syncedRotation);
    syncedStamp = Transform::writeStamp();
}

Collider* PhysicsBody::colliderOfChild(int childIndex) const {
    if (childIndex < 0 || childIndex >= static_cast<int>(shapeColliders.size())) return nullptr;
    return shapeColliders[static_cast<std::size_t>(childIndex)];
}

bool PhysicsBody::ignoresRaycast() const {
    return std::all_of(shapeColliders.begin(), shapeColliders.end(),
                       [](const Collider* c) { return c->ignoreRaycast(); });
}

}  // namespace vx
