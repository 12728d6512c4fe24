/*
 * Answers questions about the rig's bones from two constant tables indexed by the bone's enum
 * value, plus fixed index ranges for the left and right limbs. The tables, the ranges and the enum
 * describe the same order, so a bone added or moved in one must be changed in all of them.
 */
#include "platform/anim/HumanBone.h"

namespace vx {

namespace {
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",          "Spine",         "Chest",        "Neck",         "Head",
    "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm", "LeftHand",     "RightShoulder",
    "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg", "LeftLowerLeg",
    "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot",
};
constexpr int kNoParent = -1;
// Each parent index is smaller than the bone's own, which lets the skeleton compute or build all
// bones in one forward pass.
constexpr std::array<int, kHumanBoneCount> kParents = {
    kNoParent, 0, 1, 2, 3,  // hips, spine, chest, neck, head
    2, 5, 6, 7,             // left shoulder .. hand
    2, 9, 10, 11,           // right shoulder .. hand
    0, 13, 14,              // left leg
    0, 16, 17,              // right leg
};
}  // namespace

std::string_view humanBoneName(HumanBone bone) { return kNames[index(bone)]; }

std::optional<HumanBone> humanBoneByName(std::string_view name) {
    for (std::size_t i = 0; i < kHumanBoneCount; ++i)
        if (kNames[i] == name) return humanBone(i);
    return std::nullopt;
}

std::optional<HumanBone> humanBoneParent(HumanBone bone) {
    const int p = kParents[index(bone)];
    if (p == kNoParent) return std::nullopt;
    return humanBone(static_cast<std::size_t>(p));
}

// The offset is the number of bones in the limb: LeftHand 8 + 4 gives RightHand 12, and LeftFoot
// 15 + 3 gives RightFoot 18.
HumanBone mirrorBone(HumanBone bone) {
    const std::size_t i = index(bone);
    // Left arm 5..8 and right arm 9..12; left leg 13..15 and right leg 16..18.
    if (i >= 5 && i <= 8) return humanBone(i + 4);
    if (i >= 9 && i <= 12) return humanBone(i - 4);
    if (i >= 13 && i <= 15) return humanBone(i + 3);
    if (i >= 16 && i <= 18) return humanBone(i - 3);
    return bone;
}

}  // namespace vx
