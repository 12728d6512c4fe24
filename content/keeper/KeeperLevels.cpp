/*
 * Turns each goalkeeper level's record into a tuning, and each tuning into two state machines, one
 * for the keeper and one for its clone. addKeeperLevels adds the movement and level components to
 * the keeper's object and gives the level component both lists, built from its own records.
 */
#include "content/keeper/KeeperLevels.h"

#include <string>

#include "content/keeper/KeeperProp.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/GoalKeeperRootMotion.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace content {

namespace {

constexpr float kStepClipSpeed = 0.8f;  // m/s the step clips show at rate 1 (0.4 m per 0.5 s pass)

}  // namespace

// The step rate is set for every level, before the human level returns with default save speed and
// reach. A step of 1.2 m/s plays the clips at 1.2 / 0.8 = 1.5.
KeeperTuning keeperTuningForLevel(int level, const LevelGK& record) {
    KeeperTuning tuning;
    tuning.name = "Keeper Level " + std::to_string(level);
    // The feet keep pace with the root-motion step of that level.
    tuning.stepSpeed = record._moveSpeed * GoalKeeperRootMotion::kBaseSpeed / kStepClipSpeed;
    if (level > GoalKeeperLevel::kTopComputerLevel) return tuning;  // the human level: the plain keeper
    const float t = static_cast<float>(level) / GoalKeeperLevel::kTopComputerLevel;
    tuning.saveSpeed = vx::lerp(0.8f, 1.3f, t);
    // The far poses sit at distance 1 / reach: about 1.43 at level 0, past the grid's end at 1,
    // and about 0.83 at the top computer level.
    tuning.reach = vx::lerp(0.7f, 1.2f, t);
    return tuning;
}

KeeperLevelControllers makeKeeperLevelControllers(const std::vector<LevelGK>& levels) {
    KeeperLevelControllers c;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const KeeperTuning tuning = keeperTuningForLevel(static_cast<int>(i), levels[i]);
        // Both lists grow together, so index i in either belongs to level i.
        c.keepers.push_back(makeKeeperController(tuning));
        c.clones.push_back(makeCloneController(tuning));
    }
    return c;
}

vx::AnimationCurve makeFlyCurve() { return vx::AnimationCurve::easeInOut(0.15f, 0.0f, 0.8f, 1.0f); }

GoalKeeperLevel& addKeeperLevels(const KeeperParts& parts) {
    vx::GameObject& keeper = parts.keeper->gameObject();
    auto& fly = keeper.addComponent<GoalKeeperHorizontalFly>();
    fly._curve = makeFlyCurve();
    keeper.addComponent<GoalKeeperRootMotion>();

    auto& levels = keeper.addComponent<GoalKeeperLevel>();
    levels._animator = parts.animator;
    // Reads the records once, so later changes to them don't reach these controllers.
    KeeperLevelControllers controllers = makeKeeperLevelControllers(levels._levels);
    levels._animatorControllers = std::move(controllers.keepers);
    levels._animatorControllerClones = std::move(controllers.clones);
    return levels;
}

}  // namespace content
