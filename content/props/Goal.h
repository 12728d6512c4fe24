#pragma once

#include "content/props/Stadium.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace vx {
class GameObject;
class MeshRenderer;
}  // namespace vx

namespace content {

// A regulation goal on the goal line z = 0, centred on the origin: posts and crossbar (tagged
// "Obstacle", each with its Pole), the net (a static triangle mesh tagged "Net"), the reference
// points, zone boxes and highlights, and the goal icon that the goal detector uses, and the wall
// behind and around the goal that the kick ray aims at.
struct GoalParts {
    vx::GameObject* root = nullptr;  // "Goal"
    vx::GameObject* pointLeft = nullptr;
    vx::GameObject* pointRight = nullptr;
    vx::GameObject* pointUp = nullptr;
    vx::GameObject* pointDown = nullptr;
    vx::GameObject* pointBack = nullptr;
    vx::MeshRenderer* areaTop = nullptr;
    vx::MeshRenderer* areaLeft = nullptr;
    vx::MeshRenderer* areaRight = nullptr;
    vx::MeshRenderer* areaCornerLeft = nullptr;
    vx::MeshRenderer* areaCornerRight = nullptr;
    vx::MeshRenderer* effectTop = nullptr;
    vx::MeshRenderer* effectLeft = nullptr;
    vx::MeshRenderer* effectRight = nullptr;
    vx::MeshRenderer* effectCornerLeft = nullptr;
    vx::MeshRenderer* effectCornerRight = nullptr;
    vx::GameObject* goalIcon = nullptr;
    vx::MaterialPtr matCenter;
    vx::TexturePtr centerNormal;
    vx::TexturePtr centerCritical;
    vx::GameObject* endPoint = nullptr;  // the goal plane for the target marker; its up axis is +z
    vx::MaterialPtr netMaterial;
};

inline constexpr float kGoalWidth = 7.32f;   // between the posts' inner edges, metres
inline constexpr float kGoalHeight = 2.44f;  // pitch to the crossbar's lower edge, metres
inline constexpr float kPostRadius = 0.06f;  // metres
inline constexpr float kNetDepth = 2.0f;     // goal line to the back of the net, metres
// Zones of the goal mouth, metres: the corner squares and the strips by the posts are this wide,
// the top strip runs between the corners from kTopZoneFrom up, the corners from kCornerZoneFrom up.
inline constexpr float kSideZoneWidth = 1.1f;
inline constexpr float kTopZoneFrom = 1.74f;
inline constexpr float kCornerZoneFrom = 1.34f;
// The invisible wall behind the end stand that the kick ray finds above the stand, metres behind the line.
inline constexpr float kBackdropDistance = kEndStandFront + kStandDepth + 1.0f;

GoalParts buildGoal();

}  // namespace content
