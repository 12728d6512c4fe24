/*
 * Steps the keeper sideways from the animator's move callback, at a speed taken from the record
 * that the level-change event delivers. Until the first such event there is no record and the
 * keeper does not step.
 */
#include "opponents/GoalKeeperRootMotion.h"

#include "opponents/GoalKeeperLevel.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

void GoalKeeperRootMotion::awake() {
    share = this;
    GoalKeeperLevel::EventChangeLevel.add(this, &GoalKeeperRootMotion::OnChangeLevel);
}

void GoalKeeperRootMotion::start() {
    _animator = gameObject().getComponent<vx::Animator>();
    // Taking the root motion is what discards the clips' own displacement.
    if (_animator) _animator->takeRootMotion(*this);
}

void GoalKeeperRootMotion::onDestroy() {
    GoalKeeperLevel::EventChangeLevel.remove(this, &GoalKeeperRootMotion::OnChangeLevel);
    if (share == this) share = nullptr;
}

void GoalKeeperRootMotion::OnChangeLevel(LevelGK levelGK, int /*level*/) { _levelGK = levelGK; }

void GoalKeeperRootMotion::onAnimatorMove() {
    if (!_animator || !_levelGK || !_shouldMove) return;
    const float move = static_cast<float>(_animator->getInteger("move"));
    vx::Vec3 p = transform().position();
    // The minus sign makes a positive "move" step toward -x: with _moveSpeed 1, baseSpeed 0.4 and
    // "move" 1, one second gives -0.4 m.
    p.x += _levelGK->_moveSpeed * baseSpeed * vx::Time::deltaTime() * -move;
    transform().setPosition(p);
}
