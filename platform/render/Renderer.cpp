/*
 * Reads and replaces only the front material; those of later submeshes stay untouched.
 */
#include "platform/render/Renderer.h"

namespace vx {

const MaterialPtr& Renderer::sharedMaterial() const {
    // Static, so the returned reference outlives the call.
    static const MaterialPtr none;
    return _materials.empty() ? none : _materials.front();
}

void Renderer::setMaterial(MaterialPtr material) {
    if (_materials.empty())
        _materials.push_back(std::move(material));
    else
        _materials.front() = std::move(material);
}

}  // namespace vx
