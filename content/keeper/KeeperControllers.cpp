#include "content/keeper/KeeperControllers.h"

#include "content/keeper/KeeperClips.h"

namespace content {

using vx::AnimatorController;
using vx::ConditionMode;

namespace {
void addParameters(AnimatorController& c, bool withMove) {
    c.addFloat("direction").addFloat("distance").addFloat("height");
    if (withMove) c.addInteger("move");
}
}  // namespace

std::shared_ptr<AnimatorController> makeKeeperController(const KeeperTuning& tuning) {
    const KeeperClips& clips = KeeperClips::shared();
    auto c = std::make_shared<AnimatorController>(tuning.name);
    addParameters(*c, true);
    c->layer(0).ikPass = true;
    c->addState("idle", clips.idle);
    c->addState("move left", clips.moveLeft, tuning.stepSpeed);
    c->addState("move right", clips.moveRight, tuning.stepSpeed);
    c->addState("save", clips.saveTree(tuning.reach), tuning.saveSpeed);
    c->addState("save center", clips.centerTree(), tuning.saveSpeed);
    c->addState("land", clips.landTree(tuning.reach));

    constexpr float kStepBlend = 0.1f;  // seconds
    c->addTransition("idle", "move left").when("move", ConditionMode::Less, 0.0f).blend(kStepBlend);
    c->addTransition("idle", "move right").when("move", ConditionMode::Greater, 0.0f).blend(kStepBlend);
    c->addTransition("move left", "move right").when("move", ConditionMode::Greater, 0.0f).blend(kStepBlend);
    c->addTransition("move right", "move left").when("move", ConditionMode::Less, 0.0f).blend(kStepBlend);
    c->addTransition("move left", "idle").when("move", ConditionMode::Equals, 0.0f).blend(kStepBlend);
    c->addTransition("move right", "idle").when("move", ConditionMode::Equals, 0.0f).blend(kStepBlend);
    // The ball arrives about when a save's clip ends (the dive is timed by that length), so the last
    // pose is held a while before the keeper lets go. A dive falls to the ground and stays down until
    // the next turn puts the keeper back in "idle".
    c->addTransition("save", "land").atExitTime(1.15f).blend(0.35f);
    c->addTransition("save center", "idle").atExitTime(1.4f).blend(0.3f);
    return c;
}

std::shared_ptr<AnimatorController> makeCloneController(const KeeperTuning& tuning) {
    auto c = std::make_shared<AnimatorController>(tuning.name + " Clone");
    addParameters(*c, false);
    c->addState("save", KeeperClips::shared().reachTree(tuning.reach), tuning.saveSpeed);
    return c;
}

vx::AnimationCurve makePlavoFreeHitWeight() { return vx::AnimationCurve::smooth({{0.0f, 0.0f}, {0.3f, 0.25f}, {0.6f, 1.0f}, {1.0f, 1.0f}}); }

vx::AnimationCurve makeDistanceWeight() { return vx::AnimationCurve::easeInOut(1.5f, 1.0f, 6.0f, 0.0f); }

}  // namespace content
