#include "opponents/GoalKeeperLevel.h"

#include <cassert>
#include <string>

#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperClone.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

std::vector<LevelGK> GoalKeeperLevel::defaultLevels() {
    // responsive, flyDistance, moveSpeed
    std::vector<LevelGK> levels = {
        {1.2f, 0.5f, 0.2f}, {1.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 0.8f}, {2.1f, 1.2f, 1.1f}, {2.4f, 1.3f, 1.4f},
        {2.7f, 1.4f, 1.7f}, {3.0f, 1.5f, 2.0f}, {3.0f, 1.6f, 2.3f}, {3.2f, 1.7f, 2.6f}, {3.4f, 1.8f, 2.9f},
        {3.6f, 1.9f, 3.0f}, {3.8f, 2.0f, 3.0f}, {4.0f, 2.1f, 3.0f}, {3.0f, 1.1f, 2.6f},  // the human level
    };
    assert(static_cast<int>(levels.size()) == kHumanLevel + 1);
    return levels;
}

float GoalKeeperLevel::delayFactorOf(int level) {
    if (level == 0) return 0.3f;
    if (level == 1) return 0.7f;
    return 1.0f;
}

void GoalKeeperLevel::awake() {
    share = this;
    _level = 0;
    _previousLevel = 0;
}

void GoalKeeperLevel::start() { takeCloneAnimator(); }

void GoalKeeperLevel::onDestroy() {
    if (share == this) share = nullptr;
}

void GoalKeeperLevel::takeCloneAnimator() {
    if (!_animatorClone && GoalKeeperClone::share)
        _animatorClone = GoalKeeperClone::share->gameObject().getComponent<vx::Animator>();
}

const LevelGK* GoalKeeperLevel::getLevelGK(int level) const {
    // A negative level is refused like one beyond the table rather than read out of bounds.
    if (level >= 0 && level < static_cast<int>(_levels.size())) return &_levels[static_cast<std::size_t>(level)];
    vx::Log::warning("Level " + std::to_string(level) + " excceed tha max level : " + std::to_string(_levels.size()));
    return nullptr;
}

void GoalKeeperLevel::setLevel(int level) {
    const LevelGK* record = getLevelGK(level);
    if (!record) return;
    const LevelGK levelGK = *record;

    if (!isHumanLevel(_level)) _previousLevel = _level;
    _level = level;

    if (GoalKeeper::share) GoalKeeper::share->setDiveDelayFactor(delayFactorOf(level));
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setFlyDistance(levelGK._flyDistance);

    // The clone's animator may not have been taken yet when another component's scene start sets
    // the first level.
    takeCloneAnimator();
    const auto index = static_cast<std::size_t>(level);
    if (_animator && index < _animatorControllers.size()) _animator->setController(_animatorControllers[index]);
    if (_animatorClone && index < _animatorControllerClones.size())
        _animatorClone->setController(_animatorControllerClones[index]);

    EventChangeLevel.raise(levelGK, level);
}

void GoalKeeperLevel::setGKPreviousLevel() {
    // Under a computer level the active level is applied again rather than swapped for the
    // remembered one: a scene that never set a level gets level 0's timing this way.
    setLevel(isHumanLevel(_level) ? _previousLevel : _level);
}
