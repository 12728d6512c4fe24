/*
 * Records where an object has been and turns that path into a strip of triangles facing the
 * camera. lateUpdate drops expired points and appends the current position; collect then walks the
 * points from tail to head, adds the live position as the last one and writes the strip into the
 * render list. Both rely on the points staying oldest first.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"
#include "platform/render/SoftDisc.h"

namespace vx {

TrailRenderer::TrailRenderer() {
    setMaterial(Material::create("Particles/Alpha Blended", softDiscTexture()));
    setCastShadows(false);
}

void TrailRenderer::setTime(float seconds) {
    _time = std::max(0.0f, seconds);
    if (_time == 0.0f) clear();
}

void TrailRenderer::lateUpdate() {
    if (_time <= 0.0f) return;
    const float now = Time::time();
    std::erase_if(_points, [&](const Point& p) { return now - p.time > _time; });
    const Vec3 here = transform().position();
    // An empty list takes a point even at rest; otherwise standing still adds none, and the old
    // ones age out.
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform().position(), Vec3(0.0f));
    for (const Point& p : _points) b.encapsulate(p.position);
    // Half the larger width on every axis, because the ribbon may turn any way to face the camera.
    b.extents += Vec3(std::max(_startWidth, _endWidth) * 0.5f);
    return b;
}

void TrailRenderer::collect(RenderList& list) const {
    const Material* m = material();
    if (_time <= 0.0f || _points.empty() || !m) return;
    const float now = Time::time();
    const Vec3 head = transform().position();
    // The recorded path plus the object itself, so the ribbon stays attached as it moves.
    const std::size_t n = _points.size() + 1;
    auto at = [&](std::size_t i) { return i < _points.size() ? _points[i].position : head; };
    // 0 at the object, 1 at expiry: with _time 2, a point recorded 0.5 s ago gives 0.25.
    auto age = [&](std::size_t i) { return i < _points.size() ? clamp01((now - _points[i].time) / _time) : 0.0f; };
    if (glm::distance(at(0), head) < 1e-4f) return;

    // Each segment takes six vertices, so three recorded points plus the head need 18; the loop
    // must write exactly as many.
    DynamicVertex* v = list.addDynamic(RenderList::Stage::Scene, *m, (n - 1) * 6, bounds().center);
    Vec3 prevLeft{0.0f}, prevRight{0.0f};
    Vec4 prevColor{0.0f};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 p = at(i);
        // Taken across both neighbours, so the ribbon bends evenly at a point; each end uses its
        // only neighbour.
        const Vec3 along = at(std::min(i + 1, n - 1)) - at(i == 0 ? 0 : i - 1);
        Vec3 side = glm::cross(along, list.cameraPosition() - p);
        const float len = glm::length(side);
        // With the path pointing straight at the camera there is no sideways direction; zero
        // avoids the division and pinches the ribbon there.
        side = len > 1e-6f ? side / len : Vec3(0.0f);
        const float f = age(i);
        const float halfWidth = 0.5f * lerpUnclamped(_startWidth, _endWidth, f);
        const Vec4 color = glm::mix(_startColor, _endColor, f) * m->finalColor();
        const Vec3 left = p - side * halfWidth, right = p + side * halfWidth;
        if (i > 0) {
            *v++ = {prevLeft, {0.5f, 0.0f}, prevColor};
            *v++ = {prevRight, {0.5f, 1.0f}, prevColor};
            *v++ = {right, {0.5f, 1.0f}, color};
            *v++ = {prevLeft, {0.5f, 0.0f}, prevColor};
            *v++ = {right, {0.5f, 1.0f}, color};
            *v++ = {left, {0.5f, 0.0f}, color};
        }
        prevLeft = left;
        prevRight = right;
        prevColor = color;
    }
}

}  // namespace vx
