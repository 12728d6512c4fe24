/*
 * Assembles two figures on the same rig: the playing keeper and a clone that only supplies glove
 * points and timing. Each gets a body, an animator with its own state machine and a gameplay
 * component, in that order, because the later steps use bones and components made by the earlier
 * ones. Both state machines come from the same tuning, so their saves match in speed and reach.
 * The returned parts point at both figures.
 */
#include "content/keeper/KeeperProp.h"

#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperClone.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/BlobShadow.h"

namespace content {

namespace {
constexpr float kFacingShooter = 180.0f;  // yaw: the rig faces its +z, the shooter stands at -z
}

KeeperParts buildKeeper(Country kit, const KeeperTuning& tuning) {
    KeeperParts parts;

    // The clone stands behind the goal where nothing reaches it; only its pose and timing matter.
    vx::GameObject& cloneObject = vx::GameObject::create("GoalKeeper Clone");
    cloneObject.transform().setPosition({0.0f, 0.0f, 12.0f});
    cloneObject.transform().setEulerAngles({0.0f, kFacingShooter, 0.0f});
    const KeeperBody cloneBody = buildKeeperBody(cloneObject, false);
    parts.cloneAnimator = &cloneObject.addComponent<vx::Animator>();
    // The clone's clips must not carry it away from its place; only the pose matters.
    parts.cloneAnimator->applyRootMotion = false;
    parts.cloneAnimator->setController(makeCloneController(tuning));
    parts.clone = &cloneObject.addComponent<GoalKeeperClone>();
    parts.clone->_pointLeft = cloneBody.gloveLeft;
    parts.clone->_pointRight = cloneBody.gloveRight;

    vx::GameObject& keeperObject = vx::GameObject::create("GoalKeeper");
    keeperObject.transform().setPosition({0.0f, 0.0f, -0.5f});
    keeperObject.transform().setEulerAngles({0.0f, kFacingShooter, 0.0f});
    parts.body = buildKeeperBody(keeperObject, true);
    parts.animator = &keeperObject.addComponent<vx::Animator>();
    parts.animator->setController(makeKeeperController(tuning));
    GoalKeeper& keeper = keeperObject.addComponent<GoalKeeper>();
    parts.keeper = &keeper;
    // Needs the GoalKeeper component, so it comes after the component is added.
    makeKeeperSolid(parts.body, keeper);
    keeper.plavoFreeHitWeight = makePlavoFreeHitWeight();
    keeper.distanceWeight = makeDistanceWeight();
    using vx::HumanBone;
    // Reads parts.body, so it works only once the keeper's body has been built.
    auto bone = [&parts](HumanBone b) { return parts.body.bones[vx::index(b)]; };
    // Each arm chain runs from shoulder to hand: upper arm, lower arm, hand.
    keeper.armLeft = {bone(HumanBone::LeftUpperArm), bone(HumanBone::LeftLowerArm), bone(HumanBone::LeftHand)};
    keeper.armRight = {bone(HumanBone::RightUpperArm), bone(HumanBone::RightLowerArm), bone(HumanBone::RightHand)};
    // A plain pointer: the handle to the kit material stays in parts.body.
    keeper._matGK = parts.body.kit.get();
    keeper.setUniform(kit);

    // A soft contact shadow that follows the hips, also through a dive.
    vx::GameObject& shadow = vx::GameObject::create("Shadow", bone(HumanBone::Hips));
    auto& blob = shadow.addComponent<vx::BlobShadow>();
    blob.setCaster(bone(HumanBone::Hips));
    blob.setRadius(0.45f);
    blob.setOpacity(0.45f);
    // Equals the hips height of the ready stance with no bob in KeeperPoses, so change the two
    // together.
    blob.setRestHeight(0.86f);
    return parts;
}

}  // namespace content
