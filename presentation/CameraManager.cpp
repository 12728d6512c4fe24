/*
 * Carries the main camera through a turn: reset() puts it behind the ball, a kick heard through
 * Shoot::EventShoot starts one slow move toward the goal, and the next reset() ends that move.
 * SmoothLookAt turns the camera while the move shifts it, so both work on the same transform.
 * chooseMainDistance() only stores a value, which takes effect at the next resetPosition().
 */
#include "presentation/CameraManager.h"

#include <cmath>

#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "presentation/SmoothLookAt.h"

void CameraManager::awake() {
    share = this;
    _cameraMainComponent = _cameraMain->getComponent<vx::Camera>();
}

void CameraManager::start() {
    updateCameraFOV();
    Shoot::EventShoot.add(this, &CameraManager::eventShoot);
}

void CameraManager::onDestroy() {
    Shoot::EventShoot.remove(this, &CameraManager::eventShoot);
    // A newer instance may already have taken share, so it is cleared only while it still points
    // here.
    if (share == this) share = nullptr;
}

void CameraManager::updateCameraFOV() {
    const float fov = static_cast<float>(fieldOfViewFor(vx::Screen::width(), vx::Screen::height()));
    for (vx::Camera* c : _camerasMain)
        if (!c->orthographic()) c->setFieldOfView(fov);
}

void CameraManager::chooseMainDistance() {
    cameraMainDistanceToBall = vx::Screen::isPortrait() ? cameraMainDistancePortrait : cameraMainDistanceLandscape;
}

void CameraManager::reset() {
    // The move and the look-at stop first; otherwise they would go on changing the position and
    // rotation that resetPosition() sets below.
    _tweenCamera.kill();
    _cameraMain->getComponent<SmoothLookAt>()->follow(nullptr);
    _isCameraMoving = false;
    updateCameraFOV();
    resetPosition();
    EventReset();
}

void CameraManager::resetPosition() {
    const vx::Vec3 b = vx::peer<Shoot>()._ball->position();
    const vx::Vec3 d = glm::normalize(-b);
    // Only x and z count, so the ball's height does not affect the yaw. A ball at (0, 0, -20)
    // gives d = (0, 0, 1) and a = 0; with D = -5 the camera stands at z = -25.
    const float a = std::atan2(d.x, d.z) * 57.29578f;  // yaw, degrees
    const float s = std::sin(a * 0.017453292f);
    const float c = std::cos(a * 0.017453292f);
    const float D = cameraMainDistanceToBall;
    _cameraMain->transform().setPosition({b.x + D * s, cameraMainY, b.z + D * c});
    _cameraMain->transform().setEulerAngles({kMainCameraPitch, a, 0.0f});
    if (_cameraBack) {
        vx::Transform& back = _cameraBack->transform();
        // Measured from the origin, not from the ball: for a ball at (0, 0, -20) z is about +18.3,
        // on the far side of the goal.
        back.setPosition({kBackCameraDistance * s, yBackCamera + 3.0f, kBackCameraDistance * c});
        back.setRotation(vx::lookRotation(vx::peer<Shoot>().transform().position() - back.position()));
    }
}

void CameraManager::MoveCameraWhenShoot() {
    // Another kick before the next reset() does not restart the move.
    if (_isCameraMoving) return;
    _isCameraMoving = true;
    _cameraMain->getComponent<SmoothLookAt>()->follow(&vx::peer<Shoot>().transform());
    const vx::Vec3 p = vx::peer<Shoot>()._ball->position();
    _tweenCamera = vx::Tweens::move(_cameraMain->transform(), {p.x * testXZ, testY, p.z * testXZ}, kFollowSeconds)
                       .setEase(vx::Ease::Linear)
                       .onComplete([this] { cameraFinishMoving(); })
                       .linkTo(*this);
}

void CameraManager::introMovement(std::function<void()> callback, vx::GameObject& target) {
    EventBeginIntroMovement();
    const vx::Vec3 p0(0.0f, 1.5f, -60.0f);
    const vx::Vec3 p2 = target.transform().position();
    vx::Vec3 p1 = (p0 + p2) * 0.5f;
    // Replacing the midpoint's height bends the flight instead of letting it run straight to the
    // target.
    p1.y = 6.0f;
    vx::Transform& cam = _cameraMain->transform();
    cam.setLocalEulerAngles(vx::Vec3(0.0f));
    cam.setPosition(p0);
    vx::Tweens::path(cam, {p0, p1, p2}, target.transform().rotation(), kIntroSeconds)
        .setEase(vx::Ease::InOutQuad)
        .onComplete([this, callback = std::move(callback)] {
            if (callback) callback();
            EventEndIntroMovement();
        })
        .linkTo(*this);
}

void CameraManager::turnOn() {
    _cameraMain->setActive(true);
    if (_cameraBack) _cameraBack->setActive(false);
}

void CameraManager::turnOff() {
    _cameraMain->setActive(false);
    if (_cameraBack) _cameraBack->setActive(false);
}
