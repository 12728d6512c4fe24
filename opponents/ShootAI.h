#pragma once

#include <vector>

#include "match/Shoot.h"
#include "opponents/SDirection.h"
#include "opponents/ShootAIPath.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Event.h"
#include "platform/tween/Ease.h"

class MyMultiSelection;

// The computer's free kick: builds a bent path from the ball to a point of the goal mouth and steers
// the ball along it every frame until 3 m before the goal line, then lets it fly on. On the player's
// kicks (the computer keeps goal) it is the plain shot controller.
class ShootAI : public Shoot {
public:
    using DataShootAI = ShootAIPath::DataShootAI;

    static inline ShootAI* shareAI = nullptr;
    static inline vx::Event<float> EventChangeCurveRange;  // the sideways offset of each new path, m

    // Designer values.
    float _curveLevel = 0.0f;                  // 0 .. 1: the least bend as a share of its limit, for shoot()
    float _difficulty = 0.5f;                  // 0 .. 1: how far from the goal centre the ball ends, for shoot()
    bool willBeShootByUser = true;             // with the computer in goal, the player kicks with the swipe
    vx::Ease easeType = vx::Ease::InOutCubic;  // runs the curve parameter; one of the 22 standard curves
    // Share (0 .. 1) of the full outward bend left beside a post, by ball depth from 0 at 16.5 m to 1
    // at 32 m.
    vx::AnimationCurve _animationCurve = defaultCurve();
    std::vector<DataShootAI> dataShootAI = ShootAIPath::defaultTable();

    // Run-time state.
    std::vector<vx::Vec3> _ballPath;  // guidance points, from the goal end to the ball end
    int _index = 0;                   // the point steered at; counts down toward the goal
    bool _isShootByAI = false;        // the computer's kick is being guided
    MyMultiSelection* _multiSelection = nullptr;
    float _remainTimeToNextPointZ = 0.0f;  // seconds until the ball reaches the steered point's depth
    float yVelocityTarget = 0.0f;          // vertical speed aimed at last frame, parent frame, m/s
    float _maxLeft = 0.0f;                 // limits of the last path's sideways offset, m
    float _maxRight = 0.0f;
    SDirection _shootDirection = SDirection::Both;
    std::vector<vx::Vec3> _debugPath;  // every sample of the last curve
    std::vector<vx::Vec3> _createdPath;  // what createPath gave last

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void reset() override;
    void reset(float x, float z) override;

    // What the shooter panel and the demo scenes choose for the kicks to come.
    void setShootDirection(SDirection direction) { _shootDirection = direction; }
    void setCurveLevel(float level) { _curveLevel = level; }
    void setDifficulty(float difficulty) { _difficulty = difficulty; }
    void setShootByUser(bool byUser) { willBeShootByUser = byUser; }  // the player kicks while the computer keeps

    // The computer's kick with the designer side, curve level and difficulty.
    void shoot();
    void shoot(SDirection shootDirection, float curveLevel, float difficulty);
    // The guidance path for a ball at ballPostion; sets _maxLeft, _maxRight and _debugPath.
    // The path is kept until the next call (its memory reused turn after turn).
    const std::vector<vx::Vec3>& createPath(SDirection direction, float curveLevel, float difficulty,
                                            const vx::Vec3& ballPostion);

private:
    // The shipped bend narrowing: little room beside a post from close in, more from far out.
    static vx::AnimationCurve defaultCurve();

    void placeMarkers();
    void guide();

    // Every marker made so far, the path's first: markers are kept from kick to kick, moved to the new
    // path's points, and those beyond its end are hidden.
    std::vector<vx::GameObject*> _markers;
};
