/*
 * Takes a snapshot of an arm by copying each bone's local position and rotation; all three bone
 * pointers are dereferenced, so none may be null.
 */
#include "presentation/BoneData.h"

#include "platform/core/Transform.h"

namespace {

PositionRotationData capture(const vx::Transform& bone) { return {bone.localPosition(), bone.localRotation()}; }

}  // namespace

BoneData::BoneData(const ArmSystem& arm)
    : bone1(capture(*arm.bone1)), bone2(capture(*arm.bone2)), bone3(capture(*arm.bone3)) {}
