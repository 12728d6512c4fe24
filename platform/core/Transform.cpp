/*
 * Converts between local values and world values by going up through the parents, and keeps world
 * matrices, rotation and scale in caches marked by bits in _known. World setters turn their input
 * into local values through the parent, then use write(), which stamps the change and clears the
 * caches from here down. Even const getters fill these caches, all the way up the chain.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace vx {

namespace {
// Scaling the rotation's columns gives rotation times scale, so a point is scaled first, then
// rotated, then moved by t.
Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s) {
    Mat4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t, 1.0f);
    return m;
}
}  // namespace

// A child that keeps nothing has no descendant that keeps anything, so its branch is skipped. A
// getter that cached a value without making its parent cache one would break this.
void Transform::forgetWorld() {
    _known = 0;
    for (Transform* c : _children)
        if (c->_known) c->forgetWorld();
}

Mat4 Transform::localToWorldMatrix() const {
    if (!(_known & kMatrix)) {
        const Mat4 local = trs(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _known |= kMatrix;
    }
    return _world;
}

Mat4 Transform::worldToLocalMatrix() const {
    if (!(_known & kInverse)) {
        _worldInverse = glm::inverse(localToWorldMatrix());
        _known |= kInverse;
    }
    return _worldInverse;
}

Vec3 Transform::position() const {
    return _parent ? _parent->transformPoint(_localPosition) : _localPosition;
}

Quat Transform::rotation() const {
    if (!(_known & kRotation)) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _known |= kRotation;
    }
    return _worldRotation;
}

Vec3 Transform::lossyScale() const {
    if (!(_known & kScale)) {
        _worldScale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _known |= kScale;
    }
    return _worldScale;
}

void Transform::setPosition(const Vec3& world) { write(_localPosition, _parent ? _parent->inverseTransformPoint(world) : world); }

void Transform::setRotation(const Quat& world) {
    write(_localRotation, glm::normalize(_parent ? glm::inverse(_parent->rotation()) * world : world));
}

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::transformVector(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 0.0f)); }

void Transform::lookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 d = worldTarget - position();
    if (glm::dot(d, d) < 1e-12f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // isChildOf counts the transform itself, so no cycle can form; the walks up the parents would
    // never end in one.
    if (parent == _parent || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before relinking, while the old parent still defines the world placement.
    const Vec3 p = position();
    const Quat r = rotation();
    const Vec3 s = lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    forgetWorld();
    _writtenAt = ++s_writes;
    if (_watched) ++s_watchedWrites;
    if (keepWorld) {
        setPosition(p);
        setRotation(r);
        const Vec3 ps = _parent ? _parent->lossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes 3 locally; a zero parent scale
        // can't be divided out, so the world value is taken as it is.
        _localScale = Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
        changed();
    }
    _owner.onParentChanged();
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : _children) {
        if (c->_owner.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name: when the rest of the path isn't under this one, the next is
        // tried.
        if (Transform* hit = c->find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

}  // namespace vx
