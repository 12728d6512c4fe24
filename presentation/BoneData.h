#pragma once

#include "opponents/ArmSystem.h"
#include "presentation/PositionRotationData.h"

// The three bones of one goalkeeper arm (upper arm, forearm, hand) at one recorded frame, each in
// its parent's frame.
struct BoneData {
    PositionRotationData bone1;
    PositionRotationData bone2;
    PositionRotationData bone3;

    BoneData() = default;
    explicit BoneData(const ArmSystem& arm);
};
