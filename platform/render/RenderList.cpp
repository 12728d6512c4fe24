/*
 * Gathers one frame's draws for a camera. build() empties the lists, sets up the camera, lighting
 * and frustum, lets each active, enabled renderer add its items through collect(), and sorts last.
 * addMesh() culls and files items by material, while addDynamic() hands out room for vertices
 * without culling. Items hold plain pointers to meshes and materials, so those must live as long
 * as the list is in use.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace vx {

RenderList::RenderList() {
    // A duel draws about 130 opaque and shadow items, 16 on the pitch, 32 see-through and 770
    // dynamic vertices (ball trail, ground shadows); twice that leaves room for busier scenes.
    _opaque.reserve(256);
    _casters.reserve(256);
    _ground.reserve(64);
    _transparent.reserve(64);
    _vertices.reserve(2048);
}

void RenderList::build(const Camera& camera) {
    _opaque.clear();
    _ground.clear();
    _transparent.clear();
    _casters.clear();
    _vertices.clear();

    const Transform& t = camera.transform();
    _view = camera.worldToCameraMatrix();
    _projection = camera.projectionMatrix();
    _viewProjection = _projection * _view;
    _cameraPosition = t.position();
    const Quat q = t.rotation();
    _cameraRight = q * Vec3(1, 0, 0);
    _cameraUp = q * Vec3(0, 1, 0);
    _cameraForward = q * Vec3(0, 0, 1);
    _clear = camera.clearFlags();
    _background = camera.backgroundColor();
    // Set before collecting, because shadowVisible() reads the sun direction and ground height
    // from it.
    _lighting = RenderSettings::current();

    // Frustum planes from the rows of the view-projection matrix (clip z from -w to w).
    const Mat4 m = glm::transpose(_viewProjection);  // m[i] is row i
    // Left, right, bottom, top, near and far. A point is inside when all six give zero or more;
    // the first, for example, says x >= -w.
    const Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length turns plane results into world distances.
    for (int i = 0; i < 6; ++i) _planes[i] = planes[i] / glm::length(Vec3(planes[i]));

    for (const auto& go : Runtime::current().objects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) {
            const auto* r = dynamic_cast<const Renderer*>(c.get());
            if (r && r->enabled() && !r->isDestroyed()) r->collect(*this);
        }
    }
    sort();
}

bool RenderList::visible(const Bounds& b) const {
    for (const Vec4& p : _planes) {
        const Vec3 n(p);
        // Adds the box's reach along the normal to its centre's distance. With extents (1, 2, 3)
        // and normal (0, 1, 0) the reach is 2, so a centre up to 2 behind the plane still passes.
        // A box near a frustum corner may pass while outside, which costs a draw but loses nothing
        // visible.
        if (glm::dot(n, b.center) + p.w + glm::dot(b.extents, glm::abs(n)) < 0.0f) return false;
    }
    return true;
}

bool RenderList::shadowVisible(const Bounds& b) const {
    // The box's shadow lies between its foot and its top carried down along the sun.
    const Vec3 sun = _lighting.sunDirection;
    // A sun at or below the horizon gives no shadow to test, and the limit keeps the division by
    // sun.y away from zero.
    if (sun.y > -1e-3f) return false;
    const float ground = _lighting.groundHeight;
    const Vec3 foot(b.center.x, ground, b.center.z);
    const Vec3 top = b.center + Vec3(0.0f, b.extents.y, 0.0f);
    // Slides the top along the sun until it meets the ground. From 3 above it with sun (0.6, -0.8,
    // 0), the factor is -3.75 and the point moves 2.25 along x.
    const Vec3 topShadow = top - sun * ((top.y - ground) / sun.y);
    Bounds shadow = Bounds::fromMinMax(glm::min(foot, topShadow), glm::max(foot, topShadow));
    // The span so far follows the box's centre line, so it is widened by the box's half sizes.
    shadow.extents += Vec3(b.extents.x, 0.0f, b.extents.z);
    return visible(shadow);
}

void RenderList::addMesh(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& model,
                         const Bounds& worldBounds, bool castShadows) {
    const bool inView = visible(worldBounds);
    // An object out of view is still kept as a caster when its shadow may reach into view.
    const bool casts = castShadows && (inView || shadowVisible(worldBounds));
    if (!inView && !casts) return;
    const float nearest = std::sqrt(worldBounds.sqrDistance(_cameraPosition));
    const float viewDepth = glm::dot(worldBounds.center - _cameraPosition, _cameraForward);
    const std::size_t n = std::min(materials.size(), mesh.submeshes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Material* mat = materials[i].get();
        if (!mat || mesh.submeshes[i].indexCount == 0) continue;
        DrawItem item;
        item.material = mat;
        item.mesh = &mesh;
        item.submesh = static_cast<std::uint32_t>(i);
        item.model = model;
        // Comes before the view test, so casters outside the view are recorded too.
        if (casts && !mat->transparent()) _casters.push_back(item);
        if (!inView) continue;
        if (mat->transparent()) {
            // Blended items use the centre's depth along the view direction; opaque ones use the
            // distance to the nearest point of their box.
            item.depth = viewDepth;
            (mat->onGround() ? _ground : _transparent).push_back(item);
        } else {
            item.depth = nearest;
            _opaque.push_back(item);
        }
    }
}

DynamicVertex* RenderList::addDynamic(Stage stage, const Material& material, std::size_t vertexCount,
                                      const Vec3& center) {
    DrawItem item;
    item.material = &material;
    item.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(vertexCount);
    item.depth = glm::dot(center - _cameraPosition, _cameraForward);
    if (stage == Stage::Ground || material.onGround())
        _ground.push_back(item);
    else if (material.transparent())
        _transparent.push_back(item);
    else
        _opaque.push_back(item);
    // Growing the store may move it, so the pointer is taken afterwards and one from an earlier
    // call may no longer hold. Items therefore keep an index.
    _vertices.resize(_vertices.size() + vertexCount);
    return _vertices.data() + item.firstVertex;
}

void RenderList::sort() {
    // Near things first so the far ones fail the depth test unshaded; within a band of similar
    // distance (a quarter octave) draws of one material sit together.
    auto band = [](float depth) { return static_cast<int>(std::log2(1.0f + std::max(0.0f, depth)) * 4.0f); };
    // Depths 3 and 3.5 both fall in band 8 and are grouped by material; depth 1 is in band 4 and
    // comes earlier.
    std::sort(_opaque.begin(), _opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
        const int ba = band(a.depth), bb = band(b.depth);
        if (ba != bb) return ba < bb;
        if (a.material != b.material) return a.material < b.material;
        return a.depth < b.depth;
    });
    // Ties keep one fixed order (std::sort, unlike stable_sort, needs no scratch memory).
    auto farFirst = [](const DrawItem& a, const DrawItem& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.firstVertex != b.firstVertex) return a.firstVertex < b.firstVertex;
        // Decides between submeshes of one mesh, which share a depth and have no dynamic vertices.
        return a.submesh < b.submesh;
    };
    std::sort(_ground.begin(), _ground.end(), farFirst);
    std::sort(_transparent.begin(), _transparent.end(), farFirst);
}

std::size_t RenderList::triangleCount() const {
    std::size_t n = 0;
    // Casters are left out, so shadow draws don't add to the count.
    for (const auto* list : {&_opaque, &_ground, &_transparent}) {
        for (const DrawItem& d : *list) n += (d.mesh ? d.mesh->submeshes[d.submesh].indexCount : d.vertexCount) / 3;
    }
    return n;
}

}  // namespace vx
