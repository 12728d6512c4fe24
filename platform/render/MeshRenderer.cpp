/*
 * Carries the mesh's own bounds into the world and hands mesh, materials and matrix to the render
 * list, which does the culling.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderList.h"

namespace vx {

Bounds MeshRenderer::bounds() const {
    // Without a mesh, a zero-size box at the object's position.
    if (!_mesh) return Bounds(transform().position(), Vec3(0.0f));
    return _mesh->bounds.transformed(transform().localToWorldMatrix());
}

void MeshRenderer::collect(RenderList& list) const {
    if (!_mesh || materials().empty()) return;
    const Mat4 model = transform().localToWorldMatrix();
    list.addMesh(*_mesh, materials(), model, _mesh->bounds.transformed(model), castShadows());
}

}  // namespace vx
