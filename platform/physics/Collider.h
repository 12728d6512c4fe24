#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicMaterial.h"

class btCollisionShape;

namespace vx {

class Rigidbody;
struct PhysicsBody;

// A solid shape on a scene object. With a Rigidbody on the same object it shapes that body; without
// one it is static and follows its transform when moved. A collider on a child object of a body is a
// body of its own. Shapes take the object's scale when they enter the world (and when their values
// change). Hidden objects and disabled colliders leave the world until shown or enabled again.
class Collider : public Component {
public:
    ~Collider() override;

    Vec3 center() const { return _center; }
    void setCenter(const Vec3& local);
    const PhysicMaterial& material() const { return _material; }
    void setMaterial(const PhysicMaterial& material);
    // Left out of ray tests (the camera's aim ignores it); contacts are unchanged.
    bool ignoreRaycast() const { return _ignoreRaycast; }
    void setIgnoreRaycast(bool ignore) { _ignoreRaycast = ignore; }

    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // A new Bullet shape for this collider at the object's world scale, owned by the caller;
    // null when the collider has nothing to collide with (an empty mesh).
    virtual btCollisionShape* createShape(const Vec3& scale) const = 0;
    // Whether the shape can move with a dynamic body (a triangle mesh cannot).
    virtual bool canBeDynamic() const { return true; }

protected:
    // A shape value changed: the body is rebuilt before the next step or ray test.
    void changed();
    // Collision margin for a shape whose smallest half extent is given, m: Bullet's 0.04 would
    // swallow a thin box or a post.
    static float marginFor(float smallestHalfExtent);

private:
    friend class PhysicsWorld;
    static inline std::uint64_t s_shapeStamps = 0;
    // Taken anew by every collider made and every value changed: a body rebuilt from colliders
    // with the stamps it was made from can keep its shapes.
    std::uint64_t _shapeStamp = ++s_shapeStamps;
    Vec3 _center{0.0f};  // offset of the shape from the object's origin, object space
    PhysicMaterial _material;
    bool _ignoreRaycast = false;
    PhysicsBody* _body = nullptr;  // set while the collider is in the world
};

}  // namespace vx
