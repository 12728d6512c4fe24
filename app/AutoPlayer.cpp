#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "match/SimpleMatchLogic.h"
#include "opponents/GoalKeeper.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

using vx::Vec2;
using vx::Vec3;

namespace {

constexpr float kGravity = 9.81f;       // m/s²
constexpr float kWallTop = 1.78f;       // a wall figure's height, m
constexpr float kWallClearance = 0.3f;  // how far over the heads a lob must pass, m
constexpr float kWallHalfWidth = 0.6f;  // a figure's half width with the ball's radius, m
constexpr float kEndPause = 1.5f;       // seconds between the result popup and pressing on

// Where a ball at p moving with v crosses the goal line z = 0 under gravity, and when (seconds).
Vec3 crossing(const Vec3& p, const Vec3& v, float& t) {
    t = v.z > 0.1f ? -p.z / v.z : 10.0f;
    return {p.x + v.x * t, p.y + v.y * t - 0.5f * kGravity * t * t, 0.0f};
}

// The wall's shadow on the goal line as seen from the ball: [min x, max x], empty when no wall.
Vec2 wallShadow(const Vec3& ball) {
    Vec2 span{1e9f, -1e9f};
    if (!Wall::share || !Wall::share->IsWall()) return span;
    for (const vx::GameObject* figure : Wall::share->_bodies) {
        const Vec3 f = figure->transform().position();
        const float along = -ball.z / std::max(f.z - ball.z, 0.5f);  // goal depth over figure depth
        span.x = std::min(span.x, ball.x + (f.x - kWallHalfWidth - ball.x) * along);
        span.y = std::max(span.y, ball.x + (f.x + kWallHalfWidth - ball.x) * along);
    }
    return span;
}

float wallDepth(const Vec3& ball) { return ball.z + Wall::kDistance; }

}  // namespace

AutoPlayer::AutoPlayer(std::uint64_t seed) : _random(seed * 0x9E3779B97F4A7C15ull + 0x5EED) {
    _turnToken = SimpleMatchLogic::EventTurnPrepared.add([this](int count) { turnPrepared(count); });
}

AutoPlayer::~AutoPlayer() { SimpleMatchLogic::EventTurnPrepared.remove(_turnToken); }

void AutoPlayer::turnPrepared(int count) {
    _kick = count;
    _newKick = true;
}

void AutoPlayer::press(vx::InputState& input, Vec2 at) {
    input.pointerDown(_pointer = at);
    _pointerDown = true;
}

void AutoPlayer::moveTo(vx::InputState& input, Vec2 to) { input.pointerMove(_pointer = to); }

void AutoPlayer::release(vx::InputState& input) {
    if (!_pointerDown) return;
    input.pointerUp(_pointer);
    _pointerDown = false;
    _steering = 0;
}

void AutoPlayer::yieldPointer(vx::InputState& input) {
    release(input);
    if (_phase != Phase::Idle) _phase = Phase::Done;
}

void AutoPlayer::beforeTick(vx::Runtime& rt, double frameTime, bool mayStart) {
    vx::InputState& input = rt.input();
    _mayStart = mayStart;
    const SimpleMatchLogic* logic = SimpleMatchLogic::share;
    if (!logic || !Shoot::share) {
        release(input);
        _phase = Phase::Idle;
        _endSeen = -1.0;
        return;
    }
    if (logic->isFinished()) {
        endOfDuel(rt, frameTime);
        return;
    }
    if (_newKick) {
        _newKick = false;
        release(input);
        const bool mine = _kick % 2 == 0;
        _phase = mine ? Phase::Aim : Phase::Keep;
        // A person looks before kicking and reacts a moment after the computer's kick.
        _actAt = frameTime + (mine ? uniform(0.6f, 1.6f) : 0.0);
        _readError = normal(0.55f);
        return;
    }
    switch (_phase) {
        case Phase::Aim:
            if (Shoot::share->isKicked() || !Shoot::share->isShooting()) {
                _phase = Phase::Done;  // someone else took the kick
            } else if (frameTime >= _actAt && _mayStart) {
                planKick(rt);
                press(input, _flickFrom);
                _flickStep = 0;
                _phase = Phase::Flick;
            }
            break;
        case Phase::Flick:
            flick(rt);
            break;
        case Phase::Bend:
            bend(rt);
            break;
        case Phase::Keep:
            keep(rt, frameTime);
            break;
        case Phase::Idle:
        case Phase::Done:
            break;
    }
}

void AutoPlayer::planKick(vx::Runtime& rt) {
    Shoot& shoot = vx::peer<Shoot>();
    const Vec3 ball = shoot.ballPosition();
    const GoalDetermine* goal = GoalDetermine::share;
    const float left = goal && goal->_pointLeft ? goal->_pointLeft->transform().position().x : -3.66f;
    const float right = goal && goal->_pointRight ? goal->_pointRight->transform().position().x : 3.66f;
    const float top = goal && goal->_pointUp ? goal->_pointUp->transform().position().y : 2.44f;
    const float minX = std::min(left, right) + 0.3f, maxX = std::max(left, right) - 0.3f;

    const float distance = -ball.z;
    const float flight = distance / shoot.zVelocity();  // seconds to the goal line
    const float toWall = Wall::kDistance / shoot.zVelocity();
    const Vec2 shadow = wallShadow(ball);
    // Upward speed that brings the ball to height y at the goal line.
    const auto lift = [&](float y) { return (y - ball.y + 0.5f * kGravity * flight * flight) / flight; };
    const auto clearsWall = [&](float x, float y) {
        if (x < shadow.x || x > shadow.y) return true;
        const float vy = lift(y);
        return ball.y + vy * toWall - 0.5f * kGravity * toWall * toWall > kWallTop + kWallClearance;
    };

    // Most people go for a corner; some place it nearer the middle.
    Vec3 target{0.0f};
    for (int tries = 0; tries < 40; ++tries) {
        const bool corner = uniform(0.0f, 1.0f) < 0.75f;
        const float side = uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
        const float x = corner ? side * uniform(1.6f, maxX) : uniform(minX, maxX);
        const float y = uniform(0.35f, top - 0.3f);
        target = {std::clamp(x, minX, maxX), y, 0.0f};
        if (clearsWall(target.x, target.y)) break;
    }
    // The hand is never quite where the eye meant.
    // One draw at a time, the height first, so every compiler draws them in the same order.
    const float missY = normal(0.35f);
    const float missX = normal(0.6f);
    _target = target + Vec3(missX, missY, 0.0f);
    _bendSkill = uniform(0.5f, 1.0f);

    // Start outside the target, away from the wall, and curl the ball back in.
    float curl = uniform(0.8f, 2.2f);
    const float wallMiddle = (shadow.x + shadow.y) * 0.5f;
    if (shadow.x > shadow.y ? uniform(0.0f, 1.0f) < 0.5f : _target.x < wallMiddle) curl = -curl;
    _aim = {_target.x + curl, _target.y, 0.0f};

    // The flick: its height sets the lift, its direction the aim, read where it passes the
    // shortest kicking swipe.
    const vx::Camera& camera = *shoot.mainCamera();
    const Vec3 screenBall = camera.worldToScreenPoint(ball);
    _flickFrom = {screenBall.x, screenBall.y};
    const Vec3 onGoal = camera.worldToScreenPoint(_aim);
    // A finger that has not yet reached the goal or the stands behind it on the screen kicks
    // nothing, so a low shot from far out starts higher and is pressed down in flight.
    float up = std::max(lift(_aim.y) / shoot.swipeFactorUp(), 20.0f);
    const auto hits = [&](float px, float py, vx::RaycastHit& hit) {
        return vx::Physics::raycast(camera.screenPointToRay({px, py}), 100.0f, hit);
    };
    vx::RaycastHit hit;
    while (_flickFrom.y + up < rt.screenHeight() && !hits(onGoal.x, _flickFrom.y + up, hit)) up += 10.0f;
    const float wanted = std::atan2(_aim.x - ball.x, -ball.z);
    const auto aimError = [&](float px, float& error) {
        if (!hits(px, _flickFrom.y + up, hit)) return false;
        error = std::atan2(hit.point.x - ball.x, hit.point.z - ball.z) - wanted;
        return true;
    };
    float x0 = onGoal.x, x1 = onGoal.x + 25.0f, e0 = 0.0f, e1 = 0.0f;
    if (aimError(x0, e0) && aimError(x1, e1)) {
        for (int i = 0; i < 6 && std::fabs(e1) > 1e-4f && std::fabs(e1 - e0) > 1e-7f; ++i) {
            const float x2 = x1 - e1 * (x1 - x0) / (e1 - e0);
            x0 = x1;
            e0 = e1;
            x1 = std::clamp(x2, -0.5f * rt.screenWidth(), 1.5f * rt.screenWidth());
            if (!aimError(x1, e1)) break;
        }
    }
    Vec2 swipe{x1 - _flickFrom.x, up};
    if (glm::length(swipe) < shoot.swipeMinDistance() * 1.05f)
        swipe.y = std::sqrt(std::max(0.0f, shoot.swipeMinDistance() * shoot.swipeMinDistance() * 1.1f - swipe.x * swipe.x));
    _flickTo = _flickFrom + swipe;
}

void AutoPlayer::flick(vx::Runtime& rt) {
    vx::InputState& input = rt.input();
    Shoot& shoot = vx::peer<Shoot>();
    if (shoot.isKicked()) {
        _phase = Phase::Bend;
        bend(rt);
        return;
    }
    ++_flickStep;
    if (_flickStep == 1) {
        // A short first movement, under the kicking length, as a finger starts a swipe.
        const Vec2 first = _flickFrom + (_flickTo - _flickFrom) * 0.25f;
        if (glm::length(first - _flickFrom) < shoot.swipeMinDistance()) {
            moveTo(input, first);
            return;
        }
        ++_flickStep;
    }
    if (_flickStep == 2) {
        moveTo(input, _flickTo);
        return;
    }
    // The kick did not fire (the finger was over the ball or nothing): swipe further up; at the top
    // of the screen let go and try again.
    if (_flickTo.y < rt.screenHeight()) {
        _flickTo.y += 30.0f;
        moveTo(input, _flickTo);
        return;
    }
    release(input);
    _phase = Phase::Aim;
    _actAt = rt.time().time + 0.5;
}

void AutoPlayer::bend(vx::Runtime& rt) {
    vx::InputState& input = rt.input();
    Shoot& shoot = vx::peer<Shoot>();
    const Vec3 p = shoot.ballPosition();
    if (!shoot.isShooting() || !shoot.canControlBall() || p.z >= -shoot._ballControlLimit) {
        release(input);
        _phase = Phase::Done;
        return;
    }
    const Vec3 v = shoot._ball->velocity();
    float t = 0.0f;
    const Vec3 cross = crossing(p, v, t);
    t = std::max(t, 0.05f);
    const bool pastWall = p.z > wallDepth(Vec3(shoot.BallPositionX(), 0.0f, shoot.BallPositionZ())) + 0.5f;
    // Before the wall the bend only starts; the rest of it comes once the ball is past the heads.
    const float gain = _bendSkill * (pastWall ? 0.35f : 0.05f);
    const Vec3 dvWorld{(_target.x - cross.x) / t, 0.0f, 0.0f};
    const float dvx = shoot.ballParent().inverseTransformDirection(dvWorld).x;
    float dx = gain * dvx / (shoot.swipeFactorLeftRight() * shoot.factorLeftRightMultiply);
    float dy = 0.0f;
    if (pastWall) {
        const float dvy = (_target.y - cross.y) / t;
        dy = gain * dvy / (dvy > 0.0f ? shoot.swipeFactorUp() : shoot.swipeFactorDown());
    }
    dx = std::clamp(dx + normal(1.5f), -60.0f, 60.0f);
    dy = std::clamp(dy, -60.0f, 60.0f);
    const Vec2 to{std::clamp(_pointer.x + dx, 0.0f, static_cast<float>(rt.screenWidth())),
                  std::clamp(_pointer.y + dy, 0.0f, static_cast<float>(rt.screenHeight()))};
    moveTo(input, to);
}

void AutoPlayer::keep(vx::Runtime& rt, double frameTime) {
    const Shoot& shoot = vx::peer<Shoot>();
    const bool kicked =
        ShootAI::shareAI && (ShootAI::shareAI->_isShootByAI || glm::length(shoot._ball->velocity()) > 2.0f);
    if (!kicked || !GoalKeeper::share) {
        _actAt = frameTime + uniform(0.12f, 0.3f);  // the reaction runs from the kick
        return;
    }
    const Vec3 p = shoot.ballPosition();
    if (!shoot.isShooting() || p.z > -4.0f) {
        steer(rt, 0);  // close in the keeper dives by itself
        if (!shoot.isShooting()) _phase = Phase::Done;
        return;
    }
    if (frameTime < _actAt) return;
    float t = 0.0f;
    const float readX = crossing(p, shoot._ball->velocity(), t).x + _readError;
    const float keeperX = GoalKeeper::share->transform().position().x;
    const float gap = readX - keeperX;
    // A step toward the ball only when it is out of the keeper's reach; hold still otherwise.
    const int side = gap > 0.9f ? 1 : gap < -0.9f ? -1 : (std::fabs(gap) < 0.4f ? 0 : _steering);
    steer(rt, side);
}

void AutoPlayer::steer(vx::Runtime& rt, int side) {
    if (!_mayStart && !_pointerDown) side = 0;
    if (side == _steering && (_pointerDown || side == 0)) return;
    vx::InputState& input = rt.input();
    release(input);
    if (side == 0) return;
    // Seen from behind the keeper, its left (+x) is the screen's left.
    const vx::GameObject* go = vx::GameObject::find(side > 0 ? "Step Left" : "Step Right");
    const vx::Button* button = go ? go->getComponent<vx::Button>() : nullptr;
    if (!button || !button->widget()) return;
    rt.system<vx::UiSystem>().refresh();
    press(input, button->widget()->screenRect().center());
    _steering = side;
}

void AutoPlayer::endOfDuel(vx::Runtime& rt, double frameTime) {
    release(rt.input());
    if (_phase == Phase::Idle && _endSeen >= 0.0) return;  // already pressed on
    if (_endSeen < 0.0) _endSeen = frameTime;
    if (!_pressNextAtEnd) {
        _finished = true;
        return;
    }
    if (frameTime - _endSeen >= kEndPause && tapShownButton(rt, "Next")) _phase = Phase::Idle;
}

bool AutoPlayer::tapShownButton(vx::Runtime& rt, std::string_view name) {
    const vx::GameObject* go = vx::GameObject::find(name);
    const vx::Button* button = go ? go->getComponent<vx::Button>() : nullptr;
    if (!button || !button->takesPointerNow() || !button->widget()) return false;
    rt.system<vx::UiSystem>().refresh();
    if (!button->widget()->laidOut()) return false;
    const Vec2 at = button->widget()->screenRect().center();
    vx::InputState& input = rt.input();
    input.pointerDown(at);
    input.pointerUp(at);
    _pointer = at;
    return true;
}
