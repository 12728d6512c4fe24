#pragma once

namespace vx {

// How two touching surfaces mix a value. When the two sides ask for different rules, the later one
// in this list wins (a Maximum bounce on the ball beats the ground's Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// How a collider's surface bounces and grips.
struct PhysicMaterial {
    float bounciness = 0.0f;  // share of the approach speed kept after a bounce, 0 .. 1
    float friction = 0.6f;    // Coulomb coefficient
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;

    // The value two surfaces use together, by the stronger of their two rules.
    static float combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB);
};

}  // namespace vx
