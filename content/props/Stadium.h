#pragma once

namespace vx {
class GameObject;
class RenderSettings;
}  // namespace vx

namespace content {

// The ground the duel is played in: a striped pitch with its white lines (the goal we defend at
// z = 0, the far goal line at z = -105), advertising boards, stands full of spectators behind the
// goal and along both touchlines, and the sky and sunlight of the scene. The goal itself is a
// separate prop (Goal.h).
struct StadiumParts {
    vx::GameObject* root = nullptr;  // "Stadium"
    vx::RenderSettings* lighting = nullptr;
};

inline constexpr float kPitchLength = 105.0f;  // goal line to goal line, metres
inline constexpr float kPitchWidth = 68.0f;    // touchline to touchline, metres
// Grass behind the goal we defend. Deep enough that the back camera, 18.3 m behind the line and
// 4 m up, stands on the run-off in front of the end stand instead of inside it.
inline constexpr float kGoalEndRunOff = 20.0f;
inline constexpr float kEndStandFront = kGoalEndRunOff + 0.5f;  // the end stand's front wall, metres behind the line
inline constexpr float kStandRise = 6.5f;   // height gained from the front row to the back, metres
inline constexpr float kStandDepth = 15.0f;  // front row to back row, metres
inline constexpr float kStandFront = 1.2f;   // height of the front wall, metres

StadiumParts buildStadium();

}  // namespace content
