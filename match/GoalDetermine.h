#pragma once

#include "match/Area.h"
#include "match/GoalEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace vx {
class GameObject;
class MeshRenderer;
}  // namespace vx

// Watches the kicked ball every frame and decides the shot exactly once: a goal with the zone it
// entered, or a miss. On a goal it shows the goal icon and flashes the high-score zones.
class GoalDetermine : public vx::Component {
public:
    static inline GoalDetermine* share = nullptr;
    static inline GoalEvent EventFinishShoot;  // (isGoal, area), once per kicked shot

    static constexpr float kDecideAfter = 1.0f;  // seconds a timer runs before the shot is a miss

    // Designer values.
    vx::GameObject* _pointLeft = nullptr;   // x: inner left limit of the goal mouth
    vx::GameObject* _pointRight = nullptr;  // x: inner right limit
    vx::GameObject* _pointUp = nullptr;     // y: height limit under the crossbar
    vx::GameObject* _pointDown = nullptr;   // z: the goal line
    vx::GameObject* _pointBack = nullptr;   // z: the back of the goal
    vx::GameObject* _poleLeft = nullptr;    // the left goal post (the keeper is placed between the posts)
    vx::GameObject* _poleRight = nullptr;   // the right goal post
    // Invisible zone boxes: the world bounds of each renderer is the zone.
    vx::MeshRenderer* _areaTop = nullptr;
    vx::MeshRenderer* _areaLeft = nullptr;
    vx::MeshRenderer* _areaRight = nullptr;
    vx::MeshRenderer* _areaCornerLeft = nullptr;
    vx::MeshRenderer* _areaCornerRight = nullptr;
    // Visible highlights, shown while they flash. Left and right share _effectTop's material, the
    // right corner shares _effectCornerLeft's.
    vx::MeshRenderer* _effectTop = nullptr;
    vx::MeshRenderer* _effectLeft = nullptr;
    vx::MeshRenderer* _effectRight = nullptr;
    vx::MeshRenderer* _effectCornerLeft = nullptr;
    vx::MeshRenderer* _effectCornerRight = nullptr;
    vx::GameObject* _goalIcon = nullptr;  // carries a renderer whose material has "_TintColor"
    vx::MaterialPtr _matCenter;           // the icon's centre
    vx::TexturePtr _centerNormal;         // centre picture for an ordinary goal
    vx::TexturePtr _centerCritical;       // centre picture for a high-score goal

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Stops watching without deciding.
    void reset() { _goalCheck = false; }
    // Called by a Pole: records a touch of the frame while the shot is watched.
    void hitPole(Area poleArea, const vx::Vec3& contactPoint);
    // Shot-started handler: starts watching.
    void eventShoot();

    // The zone of a goal at p: the first zone box holding it, Normal if none does.
    Area areaOf(const vx::Vec3& p) const;
    // The wide test's sideways threshold for a squared ball speed.
    static float wideThreshold(float squaredSpeed);

    void setGoalSuccesIcon(Area area, const vx::Vec3& position);
    void flashingHighScoreAreas();
    // Tween callbacks.
    void onUpdateFlashing(float alpha);
    void completeFlashing();
    void onUpdateColor(float alpha);
    void complete1();
    void animationFinished();

    // What others read of the shot being watched.
    const vx::Vec3& ballPosition() const { return _posCur; }  // at the last watched frame
    Area poleArea() const { return _poleArea; }                 // of the frame touch of this shot, None if none
    const vx::Vec3& poleContact() const { return _contactPointWithPole; }
    float timeBeyondLine() const { return _count1; }  // s outside the goal beyond the line, over the shot
    float timeDriftingWide() const { return _count3; }
    float wideDistance() const { return _distance; }  // the wide test's threshold at the last frame, m

private:
    // Run-time state.
    vx::GameObject* _ball = nullptr;
    bool _goalCheck = false;  // the current shot is being watched
    vx::Vec3 _posPrev{0.0f};
    vx::Vec3 _posCur{0.0f};
    Area _poleArea = Area::None;  // reported by the last frame touch of this shot
    vx::Vec3 _contactPointWithPole{0.0f};
    float _count1 = 0.0f;    // seconds beyond the goal line outside the goal (adds up over the shot)
    float _count2 = 0.0f;    // seconds in front of the line without approaching the goal
    float _count3 = 0.0f;    // seconds drifting wide in front of the line
    float _distance = 0.0f;  // sideways threshold of the wide test, m

    void decide(bool isGoal, Area area);
};
