/*
 * Mixes one surface value of two touching bodies under a single rule picked from both sides.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

namespace vx {

float PhysicMaterial::combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    // Relies on the enumerators' order: 0.8 with Maximum against 0.2 with Average gives 0.8.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace vx
