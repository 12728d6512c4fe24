#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimatorController.h"

namespace content {

// What sets one level's keeper apart: how fast it dives and how far its save poses reach.
struct KeeperTuning {
    std::string name = "Keeper";
    float saveSpeed = 1.0f;  // rate of "save" and "save center" (and the clone's "save"): higher dives sooner
    float reach = 1.0f;      // 1: the far dive reaches 2.5 m to the side; below 1 the far poses stay out of reach
    float stepSpeed = 1.0f;  // rate of the shuffle steps
};

// The keeper's state machine: "idle" (start), "move left" / "move right" while the integer "move"
// is -1 / +1, "save" and "save center" (played by the keeper's code) blended over the floats
// "direction", "distance" and "height", then "land" after a dive (until the next turn) or back to
// "idle" after a save at the body. IK runs on its first layer.
std::shared_ptr<vx::AnimatorController> makeKeeperController(const KeeperTuning& tuning = {});

// The clone's state machine: the same three floats and one looping "save" state holding the reach
// pose, whose length is the dive's for the current parameters.
std::shared_ptr<vx::AnimatorController> makeCloneController(const KeeperTuning& tuning = {});

// Hand IK weight by the save's normalised time: nothing at the start of the dive, full from 0.6.
vx::AnimationCurve makePlavoFreeHitWeight();
// Hand IK weight by the z distance between ball and target: full within 1.5 m, none beyond 6 m.
vx::AnimationCurve makeDistanceWeight();

}  // namespace content
