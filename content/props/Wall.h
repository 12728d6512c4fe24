#pragma once

#include <vector>

#include "content/props/Figure.h"

class Wall;

namespace vx {
class Transform;
}

namespace content {

// The defensive wall: a "Wall" object with its Wall component and a pool of figures tagged "Wall",
// each standing on a capsule that stops the ball and facing the ball's side (-z).
struct WallParts {
    Wall* wall = nullptr;
    std::vector<FigureParts> figures;
};

inline constexpr int kWallFigures = 6;             // the largest wall
inline constexpr float kWallFigureRadius = 0.25f;  // of each figure's capsule, m: neighbours 0.5 m apart touch

WallParts buildWall(vx::Transform& poleLeft, vx::Transform& poleRight);

}  // namespace content
