#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace vx {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace vx

namespace content {

// What a figure wears. The kit is a kit atlas (art::makeKit: shirt, shorts, socks); the numbers are
// shirt-number textures (art::makeShirtNumber), either may be null.
struct FigureLook {
    vx::TexturePtr kit;
    vx::TexturePtr backNumber;   // large, on the back of the shirt
    vx::TexturePtr frontNumber;  // small, on the chest
    vx::Vec4 skin{0.87f, 0.68f, 0.53f, 1.0f};
    vx::Vec4 hair{0.18f, 0.12f, 0.08f, 1.0f};
};

// A stylised low-poly player, 1.78 m tall, standing on its object's origin and facing its +z. Each
// body part is a child object with its own renderer: "Head", "Torso", "Arm Left", "Arm Right",
// "Leg Left", "Leg Right". The torso's first three materials are the back number, the front number
// and the kit, in that order, so the wall can dress it; arms and legs draw with that same kit
// material as their first, so changing the kit material's texture dresses the whole figure.
struct FigureParts {
    vx::GameObject* root = nullptr;
    vx::MeshRenderer* torso = nullptr;
    std::vector<vx::MeshRenderer*> renderers;  // every part
    vx::MaterialPtr kit;
    vx::MaterialPtr backNumber;
    vx::MaterialPtr frontNumber;
};

FigureParts buildFigure(const std::string& name, const FigureLook& look, vx::Transform* parent = nullptr);

}  // namespace content
