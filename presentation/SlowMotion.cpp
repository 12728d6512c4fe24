/*
 * Decides at each kick whether the shot gets slow motion, then carries it out in fixedUpdate().
 * That method first sets the time scale to 1 and lowers it again while the effect lasts, so the
 * lower scale must be renewed at every physics step. Once the time is used up, _slowMotionActive
 * stays true and keeps the effect from starting again until reset().
 */
#include "presentation/SlowMotion.h"

#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

void SlowMotion::awake() {
    share = this;
    _mode = "Sometimes";
    transform().setPosition({0.0f, 0.0f, 0.0f});
}

void SlowMotion::start() { Shoot::EventShoot.add(this, &SlowMotion::eventShootStart); }

void SlowMotion::onDestroy() {
    Shoot::EventShoot.remove(this, &SlowMotion::eventShootStart);
    if (share == this) share = nullptr;
}

void SlowMotion::eventShootStart() {
    ++_count;
    if (_slowMotionAfterCount == 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    // With a count of 4, shots 1 to 3 divide to 0 and are not chosen; shot 4 gives 1 and is, and
    // the remainder below puts the count back to 0.
    if (_mode == "Sometimes")
        _slowMotion = _count / _slowMotionAfterCount == 1;
    else
        _slowMotion = _mode == "Always";
    _count = _count % _slowMotionAfterCount;
}

void SlowMotion::fixedUpdate() {
    vx::Time::setTimeScale(1.0f);
    if (!_slowMotion) return;
    if (!_slowMotionActive) {
        const vx::Transform* ball = GoalKeeper::share ? GoalKeeper::share->_ball : nullptr;
        if (!ball || glm::distance(ball->position(), transform().position()) >= _slowMotionRange) return;
        _slowMotionTimeCount = 0.0f;
        _slowMotionActive = true;
    }
    // At a fixed step of 0.02 s and a scale of 0.1 each step counts 0.2 real seconds, so 6 seconds
    // last about 30 steps.
    if (_slowMotionTimeCount < _slowMotionTime) {
        // A physics step covers the fixed step of game time, which is this many real seconds.
        _slowMotionTimeCount += vx::Time::deltaTime() / _slowMotionTimeScale;
        vx::Time::setTimeScale(_slowMotionTimeScale);
        setSlowMotionOn(true);
    } else {
        setSlowMotionOn(false);
    }
}

void SlowMotion::reset() {
    _slowMotionActive = false;
    setEnabled(true);
    vx::Time::setTimeScale(1.0f);
    setSlowMotionOn(false);
}

void SlowMotion::pause() {
    _currentTimeScale = vx::Time::timeScale();
    // Disabled first, so that fixedUpdate() does not put the scale back to 1 during the pause.
    setEnabled(false);
    vx::Time::setTimeScale(0.0f);
}

void SlowMotion::unPause() {
    setEnabled(true);
    vx::Time::setTimeScale(_currentTimeScale);
}

void SlowMotion::setSlowMotionOn(bool on) {
    if (on == _slowMotionOn) return;
    _slowMotionOn = on;
    EventSlowMotion(on);
}
