/*
 * Follows the ball from the kick until the shot is ruled a goal or a miss. Shoot::EventShoot arms
 * the watch, update() compares the ball with the marker objects each frame, and three timers turn
 * a ball that goes past, stalls or drifts wide into a miss. A post or crossbar touch reported
 * meanwhile changes the zone and icon position of a goal.
 */
#include "match/GoalDetermine.h"

#include <cmath>

#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kFlashAlpha = 50.0f / 255.0f;  // highlight opacity when a goal starts the flashing

void setTintAlpha(vx::Material* material, float alpha) {
    if (!material) return;
    vx::Vec4 c = material->getColor("_TintColor");
    c.a = alpha;
    material->setColor("_TintColor", c);
}

}  // namespace

void GoalDetermine::awake() {
    share = this;
    _goalIcon->setActive(false);
}

void GoalDetermine::start() {
    _ball = &vx::peer<Shoot>().gameObject();
    Shoot::EventShoot.add(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::onDestroy() {
    // The event belongs to the class and outlives this object, so the handler must come off here.
    Shoot::EventShoot.remove(this, &GoalDetermine::eventShoot);
    if (share == this) share = nullptr;
}

void GoalDetermine::eventShoot() {
    _count1 = _count2 = _count3 = 0.0f;
    _goalCheck = true;
    // Both positions start at the kick spot, so the first frame measures movement from there, not
    // from the previous shot.
    _posPrev = _posCur = _ball->transform().position();
    _poleArea = Area::None;
}

void GoalDetermine::hitPole(Area poleArea, const vx::Vec3& contactPoint) {
    if (!_goalCheck) return;
    _poleArea = poleArea;
    _contactPointWithPole = contactPoint;
}

// Takes speed squared: 3 m/s gives 9 and a 10 m limit, 1 m/s gives 4 m, and 0.5 m/s gives 0.25 and
// no allowance at all.
float GoalDetermine::wideThreshold(float squaredSpeed) {
    if (squaredSpeed >= 2.0f) return 10.0f;
    if (squaredSpeed >= 0.3f) return 4.0f;
    return 0.0f;
}

Area GoalDetermine::areaOf(const vx::Vec3& p) const {
    const std::pair<vx::MeshRenderer*, Area> zones[] = {
        {_areaTop, Area::Top},
        {_areaLeft, Area::Left},
        {_areaRight, Area::Right},
        {_areaCornerLeft, Area::CornerLeft},
        {_areaCornerRight, Area::CornerRight},
    };
    for (const auto& [box, area] : zones)
        if (box->bounds().contains(p)) return area;
    return Area::Normal;
}

void GoalDetermine::update() {
    if (!_goalCheck) return;
    const float dt = vx::Time::deltaTime();
    _posPrev = _posCur;
    _posCur = _ball->transform().position();

    // The goal lies toward positive z. A ball over the line but outside the mouth runs the first
    // timer: 0.6 s there, a bounce back and another 0.5 s make 1.1 s, a miss.
    if (_posCur.z >= _pointDown->transform().position().z) {
        const bool inGoal = _posCur.z <= _pointBack->transform().position().z &&
                            _posCur.x < _pointRight->transform().position().x &&
                            _posCur.x > _pointLeft->transform().position().x &&
                            _posCur.y < _pointUp->transform().position().y && _posCur.y > 0.0f;
        if (inGoal) {
            _count1 = 0.0f;
            _goalCheck = false;
            // Deliberate: any goal off the frame counts as a corner goal, shown where the ball touched.
            const bool touchedFrame = _poleArea != Area::None;
            const Area area = touchedFrame ? Area::CornerLeft : areaOf(_posCur);
            setGoalSuccesIcon(area, touchedFrame ? _contactPointWithPole : _posCur);
            EventFinishShoot(true, area);
            return;
        }
        _count1 += dt;  // deliberately never cleared in front of the line: time beyond it adds up
        if (_count1 > kDecideAfter) decide(false, Area::None);
        return;
    }

    // Standing still counts as not approaching; a single approaching frame sets this timer back to
    // zero.
    if (_posCur.z <= _posPrev.z) {
        _count2 += dt;
        if (_count2 > kDecideAfter) decide(false, Area::None);
        return;
    }
    _count2 = 0.0f;
    const vx::Vec3 v = vx::peer<Shoot>()._ball->velocity();
    const float s2 = glm::dot(v, v);
    _distance = wideThreshold(s2);
    const float x = std::fabs(_posCur.x);
    // A faster ball is wide only while still moving outward: at 3 m/s, x going from 10.5 to 10.6
    // counts, from 10.6 to 10.5 does not. Below 0.3 position alone decides.
    const bool wide = x > _distance && (x > std::fabs(_posPrev.x) || s2 < 0.3f);
    if (!wide) {
        _count3 = 0.0f;
        return;
    }
    _count3 += dt;
    if (_count3 > kDecideAfter) decide(false, Area::None);
}

void GoalDetermine::decide(bool isGoal, Area area) {
    // Cleared before the event, so a handler that starts a new watch does not find it switched off
    // afterwards.
    _goalCheck = false;
    EventFinishShoot(isGoal, area);
}

void GoalDetermine::setGoalSuccesIcon(Area area, const vx::Vec3& position) {
    _goalIcon->setActive(true);
    vx::Transform& icon = _goalIcon->transform();
    icon.setPosition(position);
    _matCenter->setMainTexture(isCriticalArea(area) ? _centerCritical : _centerNormal);

    icon.setLocalScale({0.6f, 0.6f, 1.0f});
    vx::Tweens::scale(icon, {0.9f, 0.9f, 1.0f}, 1.0f)
        .setEase(vx::Ease::Linear)
        .onComplete([this] { animationFinished(); })
        .linkTo(*this);

    // The 0.5 s fade-in and the 0.5 s fade-out begun by complete1() together last as long as the
    // scale tween, whose end hides the icon.
    onUpdateColor(0.5f);
    vx::Tweens::value(0.5f, 1.0f, 0.5f, [this](float a) { onUpdateColor(a); })
        .setEase(vx::Ease::InCubic)
        .onComplete([this] { complete1(); })
        .linkTo(*this);
    flashingHighScoreAreas();
}

void GoalDetermine::onUpdateColor(float alpha) {
    if (auto* r = _goalIcon->getComponent<vx::MeshRenderer>()) setTintAlpha(r->material(), alpha);
}

void GoalDetermine::complete1() {
    vx::Tweens::value(1.0f, 0.0f, 0.5f, [this](float a) { onUpdateColor(a); })
        .setEase(vx::Ease::OutCubic)
        .linkTo(*this);
}

void GoalDetermine::animationFinished() { _goalIcon->setActive(false); }

void GoalDetermine::flashingHighScoreAreas() {
    for (vx::MeshRenderer* r : {_effectTop, _effectLeft, _effectRight, _effectCornerLeft, _effectCornerRight})
        r->setEnabled(true);
    onUpdateFlashing(kFlashAlpha);
    vx::Tweens::value(kFlashAlpha, 0.0f, 1.5f, [this](float a) { onUpdateFlashing(a); })
        .setDelay(0.5f)
        .setEase(vx::Ease::Linear)
        .onComplete([this] { completeFlashing(); })
        .linkTo(*this);
}

void GoalDetermine::onUpdateFlashing(float alpha) {
    // Two writes reach all five highlights because the others share these materials; a highlight
    // given its own material needs its own write.
    setTintAlpha(_effectTop->material(), alpha);
    setTintAlpha(_effectCornerLeft->material(), alpha);
}

void GoalDetermine::completeFlashing() {
    for (vx::MeshRenderer* r : {_effectTop, _effectLeft, _effectRight, _effectCornerLeft, _effectCornerRight})
        r->setEnabled(false);
}
