#pragma once

namespace vx {
class GameObject;
class Rigidbody;
class TrailRenderer;
}  // namespace vx

namespace content {

// The match ball under its parent "Ball Parent" at the world origin (the shot controller turns the
// parent toward the goal), with its rigid body, trail and ground shadow.
struct BallParts {
    vx::GameObject* parent = nullptr;
    vx::GameObject* ball = nullptr;  // "Ball", tagged "Ball"
    vx::Rigidbody* body = nullptr;
    vx::TrailRenderer* trail = nullptr;
    vx::GameObject* shadow = nullptr;  // "Ball Shadow"
};

inline constexpr float kBallRadius = 0.11f;  // metres
inline constexpr float kBallMass = 0.43f;    // kg

BallParts buildBall();

}  // namespace content
