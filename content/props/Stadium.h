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

StadiumParts buildStadium();

}  // namespace content
