#pragma once

#include <string>

#include "match/Area.h"
#include "opponents/ArmSystem.h"
#include "opponents/Country.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace vx {
class Animator;
class Material;
class Rigidbody;
class Transform;
}  // namespace vx

// The goalkeeper's body. Before each turn it stands on the line that halves the angle under which
// the ball sees the goal mouth; during a shot it reads the predicted crossing point every physics
// step, steers the save animation by three normalised parameters, starts the dive as soon as the
// ball will arrive within the dive's duration, and pulls its hands toward the ball by IK.
class GoalKeeper : public vx::Component {
public:
    static inline GoalKeeper* share = nullptr;
    static inline vx::Event<> EventBallHitGK;  // the ball touched the keeper while a shot was in play
    // A dive started: the state played and the normalised time it started at (for the shot trace).
    static inline vx::Event<const std::string&, float> EventDive;

    // Designer values.
    float _weight = 1.0f;                    // overall factor on both hand IK weights
    vx::AnimationCurve plavoFreeHitWeight;   // hand IK weight by the save state's normalised time
    vx::AnimationCurve distanceWeight;       // hand IK weight by the z distance between ball and target, m
    ArmSystem armLeft;
    ArmSystem armRight;
    vx::Material* _matGK = nullptr;          // the kit
    float _minDistance = 0.4f;               // sideways target distance counted as straight at the keeper, m
    float _maxDistance = 2.4f;               // sideways distance at which _distance reaches 1, m
    float _minHeight = 0.3f;                 // target height at which _height is 0, m
    float _maxHeight = 1.8f;                 // target height at which _height reaches 1, m
    float _predictFactor = 2.0f;             // on the lead time, into the save's starting point
    float _delayFactor = 1.0f;               // share of the clone's state length that is the dive's duration
    float _goalKeeperZ = -0.5f;              // z of the line the keeper is placed on, m

    // Taken when created and when the scene starts.
    vx::Transform* _ball = nullptr;        // the ball of the shot controller
    vx::Rigidbody* _ballBody = nullptr;    // its rigid body
    vx::Transform* _ballTarget = nullptr;  // the predicted crossing point of the ball with the goal plane
    vx::Animator* _animator = nullptr;     // the keeper's own
    vx::Animator* _animatorSave = nullptr; // the clone's
    vx::Transform* _cachedTrans = nullptr; // where the keeper stands

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onAnimatorIK(int layer) override;
    void onCollisionEnter(const vx::Collision& collision) override;
    void onDestroy() override;

    // A new turn: back to "idle" on the bisector, no dive until the next shot starts.
    void reset();
    // A post deflected the ball: the hands let go of it and the height no longer follows it.
    void markTouchedByPost() { _isTouchedTheBall = 0; }
    // The level's share of the clone's save length that counts as the dive's duration.
    void setDiveDelayFactor(float factor) { _delayFactor = factor; }
    // The keeper panel's lead factor into the save's starting point.
    void setPredictFactor(float factor) { _predictFactor = factor; }
    // A contact of one of the body parts: parts that touch the ball in the same physics step make
    // one touch of the keeper.
    void onPartCollisionEnter(const vx::Collision& collision);
    void placeGK();
    void eventShootBegin();
    void eventShootFinish(bool isGoal, Area area);
    void evaluateTarget();
    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    // The hand IK weight for a curve over the save's normalised time; 0 outside the save states.
    float GetHitWeight(const vx::AnimationCurve& curve) const;
    void setUniform(Country country);
    // Animation event.
    void onAnimEnd_Idle();

    // What others read of the keeper's reading of the shot.
    float targetDirection() const { return _direction; }  // 0 toward -x .. 1 toward +x (the keeper's left)
    float targetDistance() const { return _distance; }    // normalised sideways distance, 0..1
    bool hasDived() const { return _isJumped; }            // in this shot, or since the last reset
    float diveStartTime() const { return _startTime; }     // normalised time the last save started at
    float diveLeadTime() const { return _timeLeftForBallToReachEndPoint; }  // s, at the last dive check
    float handWeight() const { return hitWeight; }         // hand IK weight of the last IK pass
    bool passesParams() const { return updateParams; }     // the reading goes to the animators
    bool passesDirection() const { return _updateDirection; }
    bool touchedTheBall() const { return _isTouchedTheBall == 0; }  // the ball or a post, in this shot

    // Where the bisector of the angle left post - ball - right post meets the line z = lineZ, on the
    // ground (heights ignored).
    static vx::Vec3 bisectorPlacement(const vx::Vec3& ball, const vx::Vec3& leftPost, const vx::Vec3& rightPost,
                                      float lineZ);
    // The placement log line for a position: "(x.x, y.y, z.z)" with one decimal each.
    static std::string placementLine(const vx::Vec3& position);

private:
    // Run-time state.
    bool isEvaluateTarget = true;   // when false the target is no longer read during a shot
    bool updateParams = true;       // the parameters go to the animators; kept from the state every frame
    float hitWeight = 0.0f;         // hand IK weight of the last IK pass
    float _height = 0.0f;           // normalised target height, 0..1
    float _distance = 0.0f;         // normalised sideways distance of the target, 0..1
    float _direction = 0.0f;        // side of the target: 0 toward -x .. 1 toward +x (the keeper's left)
    float _startTime = 0.0f;        // normalised time the last save started at
    float _speedBall = 0.0f;        // the ball's z velocity at the last dive check, m/s
    float _jumpDuration = 1.0f;     // dive duration at the last dive check, s
    float _timeLeftForBallToReachEndPoint = 0.0f;  // s, at the last dive check
    bool _isJumped = false;         // dived in this shot (and after a reset, until the next shot)
    bool _updateDirection = false;  // "direction" still goes to the animators
    bool _isShootEnd = false;       // no shot in play
    int _isTouchedTheBall = 1;      // 1 until the ball touched the keeper or a post in this shot, then 0

    double _lastPartContact = -1.0;  // physics time of the last ball contact a body part passed on, s
};
