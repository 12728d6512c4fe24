#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace vx {

// Draws a mesh at its object's placement, submesh i with material i (submeshes without a material
// are skipped).
class MeshRenderer : public Renderer {
public:
    const MeshPtr& mesh() const { return _mesh; }
    void setMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    Bounds bounds() const override;
    void collect(RenderList& list) const override;

private:
    MeshPtr _mesh;
};

}  // namespace vx
