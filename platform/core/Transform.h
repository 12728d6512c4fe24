#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vx {

class GameObject;

// Placement of a scene object: local position, rotation and scale under its parent. World values
// are derived from the parents, so a moved parent carries its children at once; they are kept once
// worked out until this transform or one above it changes.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return eulerFromQuat(_localRotation); }
    // Writing a value a transform already holds, to the bit, changes nothing: it keeps its world
    // values and its write stamp (a pose applied again each frame moves nothing).
    void setLocalPosition(const Vec3& p) { write(_localPosition, p); }
    void setLocalRotation(const Quat& q) { write(_localRotation, glm::normalize(q)); }
    void setLocalScale(const Vec3& s) { write(_localScale, s); }
    void setLocalEulerAngles(const Vec3& degrees) { write(_localRotation, quatFromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    Vec3 transformVector(const Vec3& local) const;  // with scale

    void lookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vec3& eulerDegrees) { setLocalRotation(_localRotation * quatFromEuler(eulerDegrees)); }

    Transform* parent() const { return _parent; }
    // Keeps the world placement unless keepWorld is false.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return _children; }
    std::size_t childCount() const { return _children.size(); }
    Transform* child(std::size_t i) const { return _children[i]; }
    // A direct child by name, or a path "a/b/c"; sees hidden children too.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;
    Transform& root();

    // Every write to a transform's position, rotation, scale or parent takes the next stamp; a
    // transform has moved since a stamp if it or a parent was written after it (the physics syncs
    // only bodies that moved this way).
    static std::uint64_t writeStamp() { return s_writes; }
    bool movedSince(std::uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->_parent)
            if (t->_writtenAt > stamp) return true;
        return false;
    }
    // A cache of local values (the widget layout) watches the transforms it reads: a write to a
    // watched transform's position, rotation, scale or parent takes the next watched stamp.
    void watch() const { _watched = true; }
    static std::uint64_t watchedWriteStamp() { return s_watchedWrites; }

private:
    friend class GameObject;
    friend class Runtime;
    // World values worked out and kept (bits of _known). One is only ever kept while the parent keeps
    // its own, so a transform that keeps none has children that keep none either.
    static constexpr std::uint8_t kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8;
    void changed() {
        _writtenAt = ++s_writes;
        if (_watched) ++s_watchedWrites;
        if (_known) forgetWorld();
    }
    void forgetWorld();  // here and below
    template <class V>
    void write(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        changed();
    }

    GameObject& _owner;
    Vec3 _localPosition{0.0f};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _writtenAt = 0;
    static inline std::uint64_t s_writes = 0;
    static inline std::uint64_t s_watchedWrites = 0;
    mutable std::uint8_t _known = 0;
    mutable bool _watched = false;
    mutable Mat4 _world{1.0f};
    mutable Mat4 _worldInverse{1.0f};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable Vec3 _worldScale{1.0f};
};

}  // namespace vx
