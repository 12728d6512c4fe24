#pragma once

#include <array>

#include "platform/anim/HumanBone.h"
#include "platform/render/Material.h"

namespace vx {
class GameObject;
class Transform;
}  // namespace vx

class GoalKeeper;

namespace content {

// The goalkeeper's rig built under an object (standing on it, facing its +z), dressed (each body part
// a mesh on its bone: the kit, gloves and boots) and made solid (each part a kinematic collider
// tagged "Player" that follows the animation every physics step and hands its contacts to the
// keeper).
struct KeeperBody {
    std::array<vx::Transform*, vx::kHumanBoneCount> bones{};
    vx::Transform* gloveLeft = nullptr;   // the palm of each glove
    vx::Transform* gloveRight = nullptr;
    vx::MaterialPtr kit;    // shirt, shorts and socks from a kit texture
    vx::MaterialPtr skin;
    vx::MaterialPtr gloves;
};

// The bones under root, with meshes and materials when dressed.
KeeperBody buildKeeperBody(vx::GameObject& root, bool dressed);
// Colliders on the body parts, whose contacts go to the keeper.
void makeKeeperSolid(const KeeperBody& body, GoalKeeper& keeper);

}  // namespace content
