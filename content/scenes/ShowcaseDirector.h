#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vx {
class Camera;
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace vx

namespace content {

// Runs the "Showcase" scene: keeps the camera's field of view to the screen's shape (as the match
// camera does) and, over and over, curls the ball from its spot into the top corner with its trail,
// a puff of grass at the kick and confetti in the net, then puts it back.
class ShowcaseDirector : public vx::Component {
public:
    vx::Camera* _camera = nullptr;
    vx::GameObject* _ball = nullptr;
    vx::GameObject* _ballShadow = nullptr;  // follows the ball on the ground
    vx::TrailRenderer* _trail = nullptr;
    vx::ParticleSystem* _kickPuff = nullptr;
    vx::ParticleSystem* _confetti = nullptr;
    vx::Vec3 _spot{0.0f, 0.11f, -20.0f};  // where the ball rests
    vx::Vec3 _target{2.9f, 2.0f, 0.6f};   // where it ends, just inside the net
    vx::Vec3 _bend{-2.5f, 3.4f, -9.0f};   // the curve's middle control point
    float _restSeconds = 1.3f;            // on the spot before each kick
    float _flightSeconds = 1.1f;
    float _afterSeconds = 2.2f;   // in the net before it is put back
    float _fovLandscape = 30.0f;  // degrees, vertical
    float _fovPortrait = 40.0f;

    void start() override;
    void update() override;

private:
    float _clock = 0.0f;  // seconds into the current kick
    bool _kicked = false;
    bool _scored = false;
};

}  // namespace content
