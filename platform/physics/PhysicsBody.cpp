#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace vx {

void PhysicsBody::pushTransform() {
    const Transform& t = object->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (p == syncedPosition && q == syncedRotation) return;
    const btTransform pose(toBullet(q), toBullet(p));
    body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the start of the move, so the step gives it the
    // velocity of that move; anything else is placed without one.
    if (!kinematic) body->setInterpolationWorldTransform(pose);
    if (dynamic) body->activate(true);
    world->updateSingleAabb(body.get());
    syncedPosition = p;
    syncedRotation = q;
}

void PhysicsBody::pullTransform() {
    Transform& t = object->transform();
    const btTransform& pose = body->getWorldTransform();
    t.setPosition(toVx(pose.getOrigin()));
    t.setRotation(toVx(pose.getRotation()));
    // Read back what the transform now says, so an untouched transform is not taken for a move.
    syncedPosition = t.position();
    syncedRotation = t.rotation();
}

void PhysicsBody::teleport(const Vec3& position, const Quat& rotation) {
    Transform& t = object->transform();
    t.setPosition(position);
    t.setRotation(rotation);
    const btTransform pose(toBullet(glm::normalize(rotation)), toBullet(position));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    if (dynamic) body->activate(true);
    world->updateSingleAabb(body.get());
    syncedPosition = t.position();
    syncedRotation = t.rotation();
}

Collider* PhysicsBody::colliderOfChild(int childIndex) const {
    if (childIndex < 0 || childIndex >= static_cast<int>(shapeColliders.size())) return nullptr;
    return shapeColliders[static_cast<std::size_t>(childIndex)];
}

bool PhysicsBody::ignoresRaycast() const {
    return std::all_of(shapeColliders.begin(), shapeColliders.end(), [](const Collider* c) { return c->ignoreRaycast(); });
}

}  // namespace vx
