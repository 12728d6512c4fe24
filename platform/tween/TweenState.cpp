/*
 * Steps one tween: waits out the delay, captures the start values, then turns the elapsed time
 * into an eased fraction and writes the blended values to the transform and the setters. The
 * capture runs once and must come before any values are applied, as it also builds the path.
 * Setters and callbacks may kill the tween, so alive is checked again before the next callback
 * runs.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vx {

namespace {
// Frame times summed in floats land a hair short of the duration; this much counts as there.
constexpr double kTimeTolerance = 1e-6;  // seconds
// A path's given first point on the start position would be a segment of no length.
constexpr float kSamePoint = 1e-4f;  // metres

// Exact at both ends, so a finished tween sits on its target; unclamped between, for back and elastic.
template <class T>
T blend(const T& from, const T& to, float u) {
    if (u == 0.0f) return from;
    // Rounding can make from + (to - from) differ from to in the last bits.
    if (u == 1.0f) return to;
    return from + (to - from) * u;
}
}  // namespace

bool TweenState::linkedDestroyed() const {
    for (const GameObject* go : linkedObjects)
        if (go->isDestroyed()) return true;
    for (const Component* c : linkedComponents)
        if (c->isDestroyed()) return true;
    return false;
}

void TweenState::begin() {
    begun = true;
    if (transform) {
        // Start values are read here and not when the tween is created, so a delayed tween sets
        // off from wherever the object is by then.
        if (position == Position::World) fromPosition = transform->position();
        if (position == Position::Local) fromPosition = transform->localPosition();
        if (position == Position::Path) {
            std::vector<Vec3> points;
            points.reserve(pathPoints.size() + 1);
            points.push_back(transform->position());
            // Leading points that lie on the start position are dropped. Once one has been kept
            // the rest go in untested, so a path may come back to its start.
            for (const Vec3& p : pathPoints)
                if (points.size() > 1 || glm::length(p - points.front()) > kSamePoint) points.push_back(p);
            path.emplace(std::move(points));
        }
        if (rotates) fromRotation = transform->rotation();
        if (scales) fromScale = transform->localScale();
    }
    if (getColor) fromColor = getColor();
}

void TweenState::apply(float u) {
    if (transform) {
        switch (position) {
            case Position::None:
                break;
            case Position::World:
                transform->setPosition(blend(fromPosition, toPosition, u));
                break;
            case Position::Local:
                transform->setLocalPosition(blend(fromPosition, toPosition, u));
                break;
            case Position::Path:
                transform->setPosition(path->at(u));
                break;
        }
        // glm::slerp turns the shorter way round, and the end is set directly so that no rounding
        // is left in it.
        if (rotates) transform->setRotation(u == 1.0f ? toRotation : glm::slerp(fromRotation, toRotation, u));
        if (scales) transform->setLocalScale(blend(fromScale, toScale, u));
    }
    if (setValue) setValue(blend(fromValue, toValue, u));
    if (setColor) setColor(blend(fromColor, toColor, u));
}

float TweenState::progress() const {
    const float t = duration > 0.0f ? static_cast<float>(elapsed / duration) : 1.0f;
    // A backward pass runs the same curve in reverse: with InQuad, a quarter of the way in, it
    // evaluates 0.75 and gives 0.5625.
    return forward() ? evaluate(ease, t) : evaluate(ease, 1.0f - t);
}

void TweenState::notifyUpdate(float u) {
    if (onUpdate) onUpdate(u);
}

void TweenState::advance(double seconds) {
    if (!alive) return;
    if (!begun) {
        if (waited + seconds + kTimeTolerance < delay) {
            waited += seconds;
            return;
        }
        // What is left of the step after the delay counts towards the first pass: with a delay of
        // 1 s, 0.9 s waited and a step of 0.3 s, 0.2 s remain.
        seconds -= std::max(0.0, delay - waited);
        waited = delay;
        begin();
    }
    // An endless tween of no duration would never leave the loop below, so it completes at once.
    if (duration <= 0.0f) {
        complete();
        return;
    }
    elapsed += std::max(0.0, seconds);
    // One long step can finish several passes: with a duration of 0.5 s, 1.2 s elapsed means two
    // passes done and 0.2 s of the third.
    while (elapsed + kTimeTolerance >= duration) {
        if (passes >= 0 && passesDone + 1 >= passes) {
            complete();
            return;
        }
        // Within the tolerance elapsed may still be just short of the duration, and the difference
        // must not go negative.
        elapsed = std::max(0.0, elapsed - duration);
        ++passesDone;
    }
    const float u = progress();
    apply(u);
    if (alive) notifyUpdate(u);
}

void TweenState::complete() {
    if (!alive) return;
    if (!begun) begin();
    // Moves on to the last pass, so that forward() answers for that one. An endless tween finishes
    // the pass it is in.
    if (passes > 0) passesDone = passes - 1;
    elapsed = duration;
    // A last pass that runs backward ends on the start values.
    const float u = forward() ? 1.0f : 0.0f;
    apply(u);
    if (!alive) return;  // a setter may kill its own tween
    notifyUpdate(u);
    if (!alive) return;
    // Cleared before the callback runs, so a kill(true) from inside it finds the tween finished
    // and cannot complete it twice.
    alive = false;
    if (onComplete) onComplete();
}

}  // namespace vx
