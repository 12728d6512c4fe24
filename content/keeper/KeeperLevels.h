#pragma once

#include <memory>
#include <vector>

#include "content/keeper/KeeperControllers.h"
#include "opponents/LevelGK.h"
#include "platform/anim/AnimationCurve.h"

class GoalKeeperLevel;

namespace content {

struct KeeperParts;

// What a difficulty level changes in the keeper's state machines, beside the level record itself:
// from level 0 to GoalKeeperLevel::kTopComputerLevel the saves play quicker (the keeper commits
// later, so it reads a bending ball longer, and reaches the ball sooner once committed) and the save
// poses reach wider; the steps follow the level's sideways speed. The human level is the plain keeper
// the player positions.
KeeperTuning keeperTuningForLevel(int level, const LevelGK& record);

struct KeeperLevelControllers {
    std::vector<std::shared_ptr<const vx::AnimatorController>> keepers;  // one per level
    std::vector<std::shared_ptr<const vx::AnimatorController>> clones;
};
KeeperLevelControllers makeKeeperLevelControllers(const std::vector<LevelGK>& levels);

// Share of the sideways fly covered by the save's normalised time: none while the keeper loads,
// all of it by the time the dive is stretched out.
vx::AnimationCurve makeFlyCurve();

// Gives a built keeper its levels, its sideways movement and its root-motion step; the level object
// holds the fourteen pairs of state machines.
GoalKeeperLevel& addKeeperLevels(const KeeperParts& parts);

}  // namespace content
