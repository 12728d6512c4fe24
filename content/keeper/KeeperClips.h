#pragma once

#include <array>
#include <memory>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/BlendTree.h"

namespace content {

// The goalkeeper's clips, made once from its key postures and shared by every state machine:
// the calm stance, the shuffle steps, the dives over a grid of distances and heights to each side,
// the saves straight at the body, the landings, and the held reach poses the clone plays. The blend
// trees over them are made per state machine, so a level can stretch the reach.
class KeeperClips {
public:
    static constexpr std::size_t kGrid = 3;  // poses at 0, 0.5 and 1 of each blended parameter
    static constexpr float kGridStep = 0.5f;

    static const KeeperClips& shared();

    std::shared_ptr<const vx::AnimationClip> idle;
    std::shared_ptr<const vx::AnimationClip> moveLeft;
    std::shared_ptr<const vx::AnimationClip> moveRight;

    // "save": direction (0: to the keeper's right, 1: to its left) -> distance -> height. The far
    // poses sit at distance 1 / reach, so reach < 1 keeps the keeper short of the far post.
    std::shared_ptr<vx::BlendTree> saveTree(float reach) const;
    // "save center": direction (0: the keeper's right side, 0.5: straight, 1: its left) -> height.
    std::shared_ptr<vx::BlendTree> centerTree() const;
    // After a save: down on the side of the dive, far or near.
    std::shared_ptr<vx::BlendTree> landTree(float reach) const;
    // The clone's "save": the reach poses of the dives held for each dive's length.
    std::shared_ptr<vx::BlendTree> reachTree(float reach) const;

    // Seconds of the dive clip at a normalised distance.
    static float diveLength(float distance) { return 0.9f + 0.15f * distance; }
    static constexpr float kCenterLength = 0.9f;  // seconds
    static constexpr float kLandLength = 1.5f;    // seconds

private:
    KeeperClips();
    using Grid = std::array<std::array<std::shared_ptr<const vx::AnimationClip>, kGrid>, kGrid>;  // [distance][height]
    // direction -> distance -> height over two grids (right side at 0, left side at 1).
    static std::shared_ptr<vx::BlendTree> sidedTree(const Grid& right, const Grid& left, float reach);

    Grid _diveRight, _diveLeft;
    Grid _reachRight, _reachLeft;
    Grid _center;  // [side: right, straight, left][height]
    std::array<std::shared_ptr<const vx::AnimationClip>, kGrid> _landRight, _landLeft;  // by distance
};

}  // namespace content
