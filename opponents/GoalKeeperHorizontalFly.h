#pragma once

#include "match/Area.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace vx {
class Animator;
class Transform;
}  // namespace vx

class GoalKeeper;

// The keeper's sideways movement along x and the switch between computer and player control. It
// steps the keeper toward shots beyond the dive's reach (computer control), flies it from where it
// stood toward a computed end point while "save" plays, and lets it slide on for a second after the
// save. Sits on the keeper's object beside GoalKeeper.
class GoalKeeperHorizontalFly : public vx::Component {
public:
    static inline GoalKeeperHorizontalFly* share = nullptr;
    static inline vx::Event<float> EventChangeFlyDistance;  // fly distance × 0.25: a 0..1 slider over 0..4 m
    static inline vx::Event<bool> EventChangeIsAIControl;   // every write of IsAIControl, with the value

    static constexpr float kAIStepFactor = 0.7f;  // the computer steps when the target lies beyond
                                                  // reach + (1 − this) × _deltaDistance

    // Designer values.
    bool _superGoalKeeper = false;       // recompute the fly during the first half of the save
    vx::AnimationCurve _curve;           // share of the fly covered, by the save state's normalised time
    float _postSaveMoveDuration = 1.0f;  // seconds of sliding after the save

    // Run-time state.
    GoalKeeper* _goalKeeper = nullptr;
    vx::Animator* _animator = nullptr;  // the keeper's
    vx::Transform* _cachedTrans = nullptr;
    float _deltaDistance = 1.0f;  // metres the fly may go beyond the save pose's reach; from the level
    bool _isShoot = false;        // from the kick until the shot is decided or the slide ends
    bool _isAIControl = false;
    float deltaX = 0.0f;  // metres of fly toward the target's side; negative when the target is within reach
    float beginX = 0.0f;  // x where the fly starts
    float endX = 0.0f;    // x where it ends
    float _postSaveMoveSpeed = 1.0f;              // slide speed after the save, 2 × deltaX, m/s
    float _postSaveMoveDurationDeltaTime = 0.0f;  // seconds slid so far
    float _sign = 0.0f;                           // 1 when the target's x is at least the keeper's, otherwise −1
    bool previousIsSaving = false;
    bool isSaving = false;
    bool justFinishSaving = false;  // the save has ended while the shot was in play: slide
    float normalizedTime = 0.0f;    // of the save state in the last frame of the fly
    float valX = 0.0f;              // x set by the fly in the last frame
    bool _flyComputed = false;      // the fly was computed during the shot in play

    bool IsAIControl() const { return _isAIControl; }
    // Computer control restores the computer's level, player control sets the human level.
    void IsAIControl(bool value);

    void setFlyDistance(float distance);
    // The same from the keeper panel's slider, which is its own readout: nothing is announced.
    void tuneFlyDistance(float distance) { _deltaDistance = distance; }
    // The player's steering: step toward positive x (the keeper's left) or negative x.
    void MoveGKToLeft();
    void MoveGKToRight();
    void reset();

    void eventShoot();
    void finishShoot(bool isGoal, Area area);
    void calculateFlyingDistance();
    void moveAfterSave();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    vx::Routine takeControlAtEndOfFrame();
    bool isCalmOrStepping() const;
    void setKeeperX(float x);
};
