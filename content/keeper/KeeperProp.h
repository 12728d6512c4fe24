#pragma once

#include "content/keeper/KeeperBody.h"
#include "content/keeper/KeeperControllers.h"
#include "opponents/Country.h"

namespace vx {
class Animator;
}
class GoalKeeper;
class GoalKeeperClone;

namespace content {

struct KeeperParts {
    GoalKeeper* keeper = nullptr;        // on "GoalKeeper", with its animator, body and colliders
    GoalKeeperClone* clone = nullptr;    // on "GoalKeeper Clone": the same rig, unseen and not solid
    vx::Animator* animator = nullptr;
    vx::Animator* cloneAnimator = nullptr;
    KeeperBody body;
};

// The goalkeeper on its line facing the shooter (-z), in a kit, with its clone behind the goal.
// Placement before each turn is the keeper's own business.
KeeperParts buildKeeper(Country kit = Country::Netherlands, const KeeperTuning& tuning = {});

}  // namespace content
