#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace vx {

class RenderList;

// Anything drawn in the 3D scene: a mesh, a trail, particles, a ground shadow. Drawn while the
// component is enabled and its object shown. Material i draws submesh i.
class Renderer : public Component {
public:
    const std::vector<MaterialPtr>& materials() const { return _materials; }
    void setMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    // The first material, or null.
    Material* material() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    const MaterialPtr& sharedMaterial() const;
    // Replaces the first material (adds one to an empty list).
    void setMaterial(MaterialPtr material);

    bool castShadows() const { return _castShadows; }
    void setCastShadows(bool on) { _castShadows = on; }

    // Where the drawing lies in the world, metres, axis-aligned.
    virtual Bounds bounds() const = 0;
    // Adds this frame's drawing to the list (called only while enabled and shown).
    virtual void collect(RenderList& list) const = 0;

private:
    std::vector<MaterialPtr> _materials;
    bool _castShadows = true;  // flattened onto the pitch along the sun
};

}  // namespace vx
