/*
 * Forwards to the physics world of the current runtime, looked up on each call, so no state is
 * held here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace vx {

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    return raycast(Ray{origin, direction}, maxDistance, hit);
}

// When nothing is hit, the result is false and hit keeps its old contents.
bool Physics::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    return Runtime::current().system<PhysicsWorld>().raycast(ray, maxDistance, hit);
}

Vec3 Physics::gravity() { return Runtime::current().system<PhysicsWorld>().gravity(); }

void Physics::setGravity(const Vec3& g) { Runtime::current().system<PhysicsWorld>().setGravity(g); }

}  // namespace vx
