#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace vx {
class Camera;
class GameObject;
}  // namespace vx

// Places the main camera behind the ball and the back camera behind the goal at every reset, sets
// the field of view from the screen's shape, follows each shot toward the goal and offers an intro
// flight of the main camera.
class CameraManager : public vx::Component {
public:
    static inline CameraManager* share = nullptr;

    static inline vx::Event<> EventReset;               // at the end of reset()
    static inline vx::Event<> EventBeginIntroMovement;  // at the start of introMovement
    static inline vx::Event<> EventEndIntroMovement;    // when the intro flight ends, after its callback

    static constexpr float kBackCameraDistance = 18.31871f;  // beyond the goal centre, m
    static constexpr float kMainCameraPitch = 6.0f;          // degrees, looking down
    static constexpr float kFollowSeconds = 3.0f;
    static constexpr float kIntroSeconds = 6.0f;

    // Designer values.
    vx::GameObject* _cameraMain = nullptr;   // carries a Camera and a SmoothLookAt
    vx::GameObject* _cameraBack = nullptr;   // may be absent
    std::vector<vx::Camera*> _camerasMain;   // cameras whose field of view follows the screen's shape
    float yBackCamera = 1.0f;                // the back camera stands at this + 3, m
    float cameraMainDistanceToBall = -5.0f;  // along the ball-to-goal line; negative = behind the ball, m
    float cameraMainDistancePortrait = -5.0f;   // cameraMainDistanceToBall on a screen taller than wide, m
    float cameraMainDistanceLandscape = -5.0f;  // cameraMainDistanceToBall on any other screen, m
    float cameraMainY = 1.7f;                // height of the main camera after a reset, m
    float testXZ = 0.8f;                     // factor on the ball's x and z for the shot-follow end point
    float testY = 5.0f;                      // height of the shot-follow end point, m

    const int _FOVportrait = 40;   // vertical field of view when the screen is taller than wide, degrees
    const int _FOVlandscape = 30;  // otherwise, degrees

    // Run-time state.
    vx::Camera* _cameraMainComponent = nullptr;  // the shot controller's main camera
    bool _isCameraMoving = false;                // from the start of a shot follow until the next reset
    vx::Tween _tweenCamera;                      // the running shot follow

    void awake() override;
    void start() override;
    void onDestroy() override;

    void eventShoot() { MoveCameraWhenShoot(); }
    // Follows the shot: rises and closes in on the goal while the camera keeps the ball in view.
    void MoveCameraWhenShoot();
    // Puts the cameras back for a new turn.
    void reset();
    void resetPosition();
    void updateCameraFOV();
    // The main camera's distance for the screen's shape; the shot controller asks for it whenever it
    // works out its swipe factors (the scene start, a turned screen).
    void chooseMainDistance();
    // Flies the main camera onto target's position and rotation; callback (may be empty) at the end.
    void introMovement(std::function<void()> callback, vx::GameObject& target);
    void turnOn();
    void turnOff();
    void cameraFinishMoving() {}

    // The vertical field of view for a screen of w x h pixels, degrees.
    int fieldOfViewFor(int w, int h) const { return h > w ? _FOVportrait : _FOVlandscape; }
};
