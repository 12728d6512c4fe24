#pragma once

#include "platform/core/Math.h"

// A bone's local placement at one recorded frame.
struct PositionRotationData {
    vx::Vec3 pos{0.0f};
    vx::Quat rot{1.0f, 0.0f, 0.0f, 0.0f};

    PositionRotationData() = default;
    PositionRotationData(const vx::Vec3& position, const vx::Quat& rotation) : pos(position), rot(rotation) {}
};
