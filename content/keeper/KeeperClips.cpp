/*
 * Samples key postures into clips once, then arranges those clips in blend trees on request. Only
 * right-hand dives, reaches, landings and steps are posed; the left ones are mirrored from them.
 * The clips are shared and constant, whereas each tree call makes new nodes, so different reach
 * values can exist side by side. Tree positions must follow the grid order in which the
 * constructor filled the arrays.
 */
#include "content/keeper/KeeperClips.h"

#include <string>

#include "content/keeper/KeeperPoses.h"
#include "platform/anim/Skeleton.h"

namespace content {

using vx::AnimationClip;
using vx::BlendTree;
using Phase = KeeperPoses::DivePhase;

namespace {

// Distance and height go in as grid indices, not values: "save right d2 h1" is distance 1, height
// 0.5.
std::string gridName(const char* kind, std::size_t d, std::size_t h) {
    return std::string(kind) + " d" + std::to_string(d) + " h" + std::to_string(h);
}

std::shared_ptr<const AnimationClip> mirror(const std::shared_ptr<const AnimationClip>& clip, const std::string& name) {
    return std::make_shared<AnimationClip>(clip->mirrored(name));
}

}  // namespace

const KeeperClips& KeeperClips::shared() {
    // The constructor is private, so this one set, made on first use, serves every caller.
    static const KeeperClips clips;
    return clips;
}

KeeperClips::KeeperClips() {
    const KeeperPoses poses(vx::Skeleton::humanoid());

    auto idleClip = std::make_shared<AnimationClip>("idle", 2.0f, true);
    idleClip->addPoseKey(0.0f, poses.ready(0.0f));
    idleClip->addPoseKey(1.0f, poses.ready(1.0f));
    // The last key repeats the first, so the loop closes without a jump.
    idleClip->addPoseKey(2.0f, poses.ready(0.0f));
    idle = idleClip;

    // One shuffle step to the right per 0.5 s, 0.4 m along with the root.
    auto right = std::make_shared<AnimationClip>("move right", 0.5f, true);
    for (float t : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}) {
        right->addPoseKey(t, poses.stepRight(t / 0.5f));
        // The root moves evenly with the step: at t 0.125 the phase is 0.25 and the shift 0.1.
        right->addRootKey(t, {0.8f * t, 0.0f, 0.0f});
    }
    moveRight = right;
    moveLeft = mirror(right, "move left");

    for (std::size_t d = 0; d < kGrid; ++d) {
        const float distance = static_cast<float>(d) * kGridStep;
        // Farther dives last longer: 0.9, 0.975 and 1.05 s for distances 0, 0.5 and 1.
        const float length = diveLength(distance);
        for (std::size_t h = 0; h < kGrid; ++h) {
            const float height = static_cast<float>(h) * kGridStep;
            // Ready, crouch and push, in the air, stretched to the ball at 0.8, falling a little by the end.
            auto dive = std::make_shared<AnimationClip>(gridName("save right", d, h), length, false);
            dive->addPoseKey(0.0f, poses.ready(0.0f));
            // Key times are shares of the clip, so each dive keeps the same rhythm. At distance 1
            // they fall at 0.189, 0.525, 0.84 and 1.05 s.
            dive->addPoseKey(0.18f * length, poses.dive(distance, height, Phase::Load));
            dive->addPoseKey(0.5f * length, poses.dive(distance, height, Phase::Flight));
            dive->addPoseKey(0.8f * length, poses.dive(distance, height, Phase::Reach));
            dive->addPoseKey(length, poses.dive(distance, height, Phase::Fall));
            _diveRight[d][h] = dive;
            _diveLeft[d][h] = mirror(dive, gridName("save left", d, h));

            auto hold = std::make_shared<AnimationClip>(gridName("reach right", d, h), length, true);
            const vx::Pose reach = poses.dive(distance, height, Phase::Reach);
            hold->addPoseKey(0.0f, reach);
            // Two equal keys hold the stretched pose still, for the same length as the matching
            // dive.
            hold->addPoseKey(length, reach);
            _reachRight[d][h] = hold;
            _reachLeft[d][h] = mirror(hold, gridName("reach left", d, h));
        }
        auto land = std::make_shared<AnimationClip>("land right d" + std::to_string(d), kLandLength, false);
        // Landings vary by distance only; the height of the save no longer counts on the ground.
        const vx::Pose down = poses.landed(distance);
        land->addPoseKey(0.0f, down);
        land->addPoseKey(kLandLength, down);
        _landRight[d] = land;
        _landLeft[d] = mirror(land, "land left d" + std::to_string(d));
    }

    // Straight at the keeper: side +1 is its right (direction 0), -1 its left (direction 1).
    for (std::size_t s = 0; s < kGrid; ++s) {
        const float side = 1.0f - static_cast<float>(s);
        for (std::size_t h = 0; h < kGrid; ++h) {
            const float height = static_cast<float>(h) * kGridStep;
            auto save = std::make_shared<AnimationClip>(gridName("save center s", s, h), kCenterLength, false);
            save->addPoseKey(0.0f, poses.ready(0.0f));
            save->addPoseKey(0.17f * kCenterLength, poses.centerSave(side, height, 0.5f));
            // Half stretched at 0.153 s, fully at 0.315 s, then held to the end at 0.9 s.
            save->addPoseKey(0.35f * kCenterLength, poses.centerSave(side, height, 1.0f));
            save->addPoseKey(kCenterLength, poses.centerSave(side, height, 1.0f));
            _center[s][h] = save;
        }
    }
}

std::shared_ptr<BlendTree> KeeperClips::sidedTree(const Grid& right, const Grid& left, float reach) {
    auto byDirection = BlendTree::simple1D("direction");
    for (const Grid* grid : {&right, &left}) {
        auto byDistance = BlendTree::simple1D("distance");
        for (std::size_t d = 0; d < kGrid; ++d) {
            auto byHeight = BlendTree::simple1D("height");
            for (std::size_t h = 0; h < kGrid; ++h) byHeight->addChild((*grid)[d][h], static_cast<float>(h) * kGridStep);
            // Dividing by reach moves the clips along the parameter. With reach 0.8 they sit at 0,
            // 0.625 and 1.25, so a distance of 1 blends 60 percent of the way from the middle clip
            // to the far one, a dive of 0.8. Reach must be above zero.
            byDistance->addChild(byHeight, static_cast<float>(d) * kGridStep / reach);
        }
        // The grid's address tells the side, so right lands at 0 and left at 1.
        byDirection->addChild(byDistance, grid == &right ? 0.0f : 1.0f);
    }
    return byDirection;
}

std::shared_ptr<BlendTree> KeeperClips::saveTree(float reach) const { return sidedTree(_diveRight, _diveLeft, reach); }

std::shared_ptr<BlendTree> KeeperClips::reachTree(float reach) const { return sidedTree(_reachRight, _reachLeft, reach); }

std::shared_ptr<BlendTree> KeeperClips::centerTree() const {
    auto byDirection = BlendTree::simple1D("direction");
    for (std::size_t s = 0; s < kGrid; ++s) {
        auto byHeight = BlendTree::simple1D("height");
        for (std::size_t h = 0; h < kGrid; ++h) byHeight->addChild(_center[s][h], static_cast<float>(h) * kGridStep);
        // Sides 0, 1 and 2 go to directions 0, 0.5 and 1, so straight ahead has clips of its own
        // here, unlike in the sided trees.
        byDirection->addChild(byHeight, static_cast<float>(s) * kGridStep);
    }
    return byDirection;
}

std::shared_ptr<BlendTree> KeeperClips::landTree(float reach) const {
    auto byDirection = BlendTree::simple1D("direction");
    for (const auto* side : {&_landRight, &_landLeft}) {
        auto byDistance = BlendTree::simple1D("distance");
        // Scaled by reach just as in sidedTree, so the same distance value picks a landing that
        // matches the dive before it.
        for (std::size_t d = 0; d < kGrid; ++d) byDistance->addChild((*side)[d], static_cast<float>(d) * kGridStep / reach);
        byDirection->addChild(byDistance, side == &_landRight ? 0.0f : 1.0f);
    }
    return byDirection;
}

}  // namespace content
