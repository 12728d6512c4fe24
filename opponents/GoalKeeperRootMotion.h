#pragma once

#include <optional>

#include "opponents/LevelGK.h"
#include "platform/core/Component.h"

namespace vx {
class Animator;
}

// Replaces the keeper animation's own root displacement by a sideways step at the level's speed
// whenever "move" is not 0. Sits on the keeper's object.
class GoalKeeperRootMotion : public vx::Component {
public:
    static inline GoalKeeperRootMotion* share = nullptr;

    static constexpr float kBaseSpeed = 0.4f;

    // Designer values.
    float baseSpeed = kBaseSpeed;  // m/s of stepping per unit of the level's _moveSpeed

    // Run-time state.
    vx::Animator* _animator = nullptr;  // the keeper's, taken when the scene starts
    std::optional<LevelGK> _levelGK;    // the active level; none until the first level change
    bool _shouldMove = true;            // cleared while the replay plays the keeper back

    void OnChangeLevel(LevelGK levelGK, int level);
    // While the replay plays the keeper back, "move" steps it nowhere.
    void holdForReplay(bool held) { _shouldMove = !held; }

    void awake() override;
    void start() override;
    void onAnimatorMove() override;
    void onDestroy() override;
};
