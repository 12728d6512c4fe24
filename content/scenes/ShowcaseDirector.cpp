#include "content/scenes/ShowcaseDirector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace content {

void ShowcaseDirector::start() {
    _clock = 0.0f;
    _ball->transform().setPosition(_spot);
}

void ShowcaseDirector::update() {
    if (_camera) _camera->setFieldOfView(vx::Screen::isPortrait() ? _fovPortrait : _fovLandscape);

    _clock += vx::Time::deltaTime();
    const float cycle = _restSeconds + _flightSeconds + _afterSeconds;
    if (_clock >= cycle) {
        _clock -= cycle;
        _kicked = _scored = false;
        // As the shot controller does: no trail from the net back to the spot.
        _trail->setTime(0.0f);
        invoke("enableTrail", 0.1f, [this] { _trail->setTime(1.0f); });
    }
    vx::Transform& ball = _ball->transform();
    const float t = (_clock - _restSeconds) / _flightSeconds;
    if (t < 0.0f) {
        ball.setPosition(_spot);
    } else if (t < 1.0f) {
        if (!_kicked) {
            _kicked = true;
            _kickPuff->transform().setPosition(_spot - vx::Vec3(0.0f, 0.1f, 0.0f));
            _kickPuff->play();
        }
        // A quadratic curve through the bend point's pull; the ball spins about its flight.
        const float u = 1.0f - t;
        ball.setPosition(_spot * (u * u) + _bend * (2.0f * u * t) + _target * (t * t));
        ball.rotate({-720.0f * vx::Time::deltaTime(), 240.0f * vx::Time::deltaTime(), 0.0f});
    } else {
        if (!_scored) {
            _scored = true;
            _confetti->play();
        }
        // Dropped into the net, at rest on the grass.
        ball.setPosition({_target.x, 0.11f, _target.z + 0.9f});
    }
    const vx::Vec3 p = ball.position();
    _ballShadow->transform().setPosition({p.x, 0.015f, p.z});
}

}  // namespace content
