#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vx {

// The bones of our humanoid rig, parents before children. "Left" is the character's own left
// (its -x: characters face their +z).
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr std::size_t kHumanBoneCount = 19;

inline constexpr std::size_t index(HumanBone b) { return static_cast<std::size_t>(b); }
inline constexpr HumanBone humanBone(std::size_t i) { return static_cast<HumanBone>(i); }

// The bone's object name in a built rig ("Hips", "LeftUpperArm"...).
std::string_view humanBoneName(HumanBone bone);
std::optional<HumanBone> humanBoneByName(std::string_view name);
// The parent bone; none for the hips, whose parent is the character's own object.
std::optional<HumanBone> humanBoneParent(HumanBone bone);
// The same bone on the other side (LeftHand <-> RightHand); the centre bones map to themselves.
HumanBone mirrorBone(HumanBone bone);

}  // namespace vx
