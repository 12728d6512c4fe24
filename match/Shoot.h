#pragma once

#include <string>

#include "match/Area.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace vx {
class Camera;
class GameObject;
class Rigidbody;
class TrailRenderer;
class Transform;
struct Collision;
}  // namespace vx

// The ball of the set piece and the player's shot controller: places the ball for each kick, turns
// the swipe into a kick during the drag, lets the finger bend the ball inside the control window
// and holds the forward speed while the shot is live. Lives on the ball object.
class Shoot : public vx::Component {
public:
    static inline Shoot* share = nullptr;

    static inline vx::Event<> EventShoot;                                 // the ball has been kicked
    static inline vx::Event<float> EventChangeSpeedZ;                     // a new _zVelocity was chosen
    static inline vx::Event<float> EventChangeBallZ;                      // the ball was placed; its z
    static inline vx::Event<float> EventChangeBallX;                      // the ball was placed; its x
    static inline vx::Event<float> EventChangeBallLimit;                  // reports _ballControlLimit
    static inline vx::Event<const vx::Collision&> EventOnCollisionEnter;  // any contact of the ball
    static inline vx::Event<> EventDidPrepareNewTurn;                     // the ball has been placed for a new kick
    // A press swiped up far enough but was let go short of the goal: no kick, and the player is told.
    static inline vx::Event<> EventSwipeBelowGoal;

    static constexpr float factorUpConstant = 16.32f;
    static constexpr float factorDownConstant = 5.76f;
    static constexpr float factorLeftRightConstant = 15.04f;

    // Designer values.
    vx::Rigidbody* _ball = nullptr;         // the ball's rigid body, on this same object
    vx::GameObject* _ballTarget = nullptr;  // the ball-target marker; its x goes back to 0 at each placement
    vx::GameObject* _ballShadow = nullptr;  // flat shadow under the ball
    vx::TrailRenderer* _effect = nullptr;   // the ball's trail; time 0 hides it, 1 shows a one-second trail
    float _ballControlLimit = 0.0f;         // metres before the goal line where steering ends
    float factorLeftRightMultiply = 0.8f;   // extra factor on sideways steering after the kick
    float _speedMin = 18.0f;                // forward speed at the nearest spot distance, m/s
    float _speedMax = 30.0f;                // forward speed at the farthest spot distance, m/s
    float _distanceMinZ = 16.5f;            // nearest spot distance, m
    float _distanceMaxZ = 35.0f;            // farthest spot distance, m; 30 once created
    float _distanceMinX = -25.0f;           // left bound of the random spot's x, m; -15 once created
    float _distanceMaxX = 25.0f;            // right bound of the random spot's x, m; 15 once created
    bool _enableTouch = false;              // the player's pointer is read only while true
    bool _isInTutorial = false;             // while true the pointer is not read

    // What observers (the trace, panels, the computer player) read of the live ball and the shot.
    vx::Vec3 ballPosition() const;
    vx::Vec3 ballVelocity() const;  // m/s; zero at rest
    float zVelocity() const { return _zVelocity; }
    bool isShooting() const { return _isShooting; }          // the shot is live: pointer read, speed held
    bool isKicked() const { return _isShoot; }               // kicked since the last placement
    bool canControlBall() const { return _canControlBall; }  // the control window is open
    const vx::Vec3& currentPointer() const { return _curPos; }  // the press's latest position, pixels
    const vx::Transform& ballParent() const { return *_ballParent; }  // shot velocities are in its frame
    const vx::Camera* mainCamera() const { return _mainCam; }
    // The swipe's factors, derived from the screen at the last calculation.
    float swipeMinDistance() const { return minDistance; }
    float swipeFactorUp() const { return factorUp; }
    float swipeFactorDown() const { return factorDown; }
    float swipeFactorLeftRight() const { return factorLeftRight; }
    float factorsScreenWidth() const { return screenWidth; }
    const std::string& factorsOrientation() const { return orientation; }

    // The current spot, m; the tuning sliders choose the one the next reset(x, z) is given.
    float BallPositionX() const { return _ballPostitionX; }
    void BallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void BallPositionZ(float z) { _ballPostitionZ = z; }
    // The forward speed held from the next kick on, in place of the one the spot gave, m/s.
    void setZVelocity(float zVelocity) { _zVelocity = zVelocity; }
    // Metres before the goal line where steering ends, from the tuning slider.
    void setBallControlLimit(float metres) { _ballControlLimit = metres; }
    // The shot is over: the pointer is no longer read and the forward speed no longer held.
    void endShot() { _isShooting = false; }

    // Engine hooks. awake, start, update and both resets are the operations the computer shooter
    // overrides.
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onCollisionEnter(const vx::Collision& collision) override;
    void onDestroy() override;

    // Shot-decided handler: the shot is no longer live.
    virtual void goalEvent(bool isGoal, Area area);
    // A random spot, handed to the two-argument reset as (-x, -z).
    virtual void reset();
    // Places the ball at world (x, z) for a new kick.
    virtual void reset(float x, float z);

    void calculateFactors();
    void mouseBegin(const vx::Vec3& pos);
    void mouseMove(const vx::Vec3& pos);
    // The kick needs the finger to reach the goal; a long-enough upward swipe let go on the grass
    // raises EventSwipeBelowGoal instead of doing nothing.
    void mouseEnd();
    void enableTouch() { _enableTouch = true; }
    // Clears _enableTouch at the end of the current frame.
    void disableTouch();

    // Forward speed for a spot at that horizontal distance from the goal centre, m/s.
    float speedForDistance(float distance) const;
    // Sideways speed that sends the ball, seen from above, at an aim point given in its own frame.
    static float sidewaysSpeed(const vx::Vec3& aimLocal, float zVelocity);
    // Yaw in degrees that turns +z from the spot (x, z) toward the world origin.
    static float yawTowardGoal(float x, float z);

protected:
    // The state the computer shooter steers with.
    float _zVelocity = 24.0f;              // forward shot speed for the current spot, m/s
    vx::Transform* _cachedTrans = nullptr;  // the ball's own placement
    bool _isShooting = true;               // the shot is live: pointer read, forward speed held
    vx::Transform* _ballParent = nullptr;  // turned to face the goal; shot velocities are in its frame

    void enableEffect();
    vx::Routine disableTouchAtEndOfFrame();

private:
    // Derived from the screen before use.
    float minDistance = 100.0f;      // shortest swipe that kicks, pixels
    float factorUp = 0.012f;         // vertical speed per pixel of upward movement, m/s
    float factorDown = 0.003f;       // vertical speed per pixel of downward movement after the kick, m/s
    float factorLeftRight = 0.025f;  // sideways speed per pixel, m/s
    float screenWidth = 0.0f;        // pixels, at the last factor calculation
    float screenHeight = 0.0f;

    // Shot state.
    bool _isShoot = false;        // kicked since the last placement
    bool _canControlBall = true;  // the control window is open
    vx::Vec3 beginPos{0.0f};      // pointer where the current press began, pixels
    vx::Vec3 _prePos{0.0f};
    vx::Vec3 _curPos{0.0f};
    vx::RaycastHit _hit;                   // the last kick ray
    vx::Camera* _mainCam = nullptr;
    std::string orientation;       // at the last factor calculation; for the log
    float _ballPostitionX = 0.0f;  // the current spot, m
    float _ballPostitionZ = -22.0f;
};
