#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SmoothPath.h"

namespace vx {

class Component;
class GameObject;
class Transform;

enum class LoopType {
    Restart,  // every pass runs from the start value to the target
    Yoyo,     // every other pass runs back, the easing mirrored in time
};

// One running tween: what it drives, its timing and where it is. Shared by the TweenSystem that steps
// it and the Tween handles that configure or kill it; `alive` false means finished or killed.
class TweenState {
public:
    enum class Position { None, World, Local, Path };

    // What it drives. A transform tween may move, turn and scale at once; the start values are read
    // when the delay is over.
    Transform* transform = nullptr;
    Position position = Position::None;
    Vec3 fromPosition{0.0f}, toPosition{0.0f};
    std::vector<Vec3> pathPoints;    // the points to pass through after the start position
    std::optional<SmoothPath> path;  // built when the tween begins
    bool rotates = false;
    Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};  // world
    bool scales = false;
    Vec3 fromScale{1.0f}, toScale{1.0f};  // local
    float fromValue = 0.0f, toValue = 0.0f;
    std::function<void(float)> setValue;
    Vec4 fromColor{0.0f}, toColor{0.0f};
    std::function<Vec4()> getColor;
    std::function<void(const Vec4&)> setColor;

    // Lifetime: the tween ends silently when any of these is destroyed.
    std::vector<GameObject*> linkedObjects;
    std::vector<Component*> linkedComponents;

    // Timing, set before the first frame.
    float duration = 0.0f;  // seconds per pass
    float delay = 0.0f;     // seconds before the first pass
    Ease ease = Ease::OutQuad;
    int passes = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;         // real seconds instead of game seconds
    std::function<void(float)> onUpdate;  // eased progress, 0 start to 1 target, after the values are applied
    std::function<void()> onComplete;

    // Run state.
    bool alive = true;
    bool begun = false;
    std::uint64_t createdFrame = 0;  // first stepped in the frame after this one
    double waited = 0.0;             // seconds of delay spent
    double elapsed = 0.0;            // seconds into the current pass
    int passesDone = 0;

    bool linkedDestroyed() const;
    // Spends the seconds on the delay and the passes, applies the values and runs the callbacks;
    // the last pass ends exactly on its end value, then onComplete runs once.
    void advance(double seconds);
    // Jumps to the end of the last pass (the current one when it loops for ever) and completes.
    void complete();

private:
    void begin();
    void apply(float u);  // the values at eased progress u of the start-to-target run
    bool forward() const { return loopType == LoopType::Restart || passesDone % 2 == 0; }
    float progress() const;  // eased progress at `elapsed` into the current pass
    void notifyUpdate(float u);
};

}  // namespace vx
