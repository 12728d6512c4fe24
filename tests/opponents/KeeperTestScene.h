#pragma once

#include <memory>
#include <string>

#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperClone.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/GoalKeeperRootMotion.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace keepertest {

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so frame times add up exactly
constexpr float kSaveLength = 1.0f;     // seconds of "save" in the test state machine

// The keeper's five states with instant transitions: "move" steps from and back to "idle"; "save"
// ends into "get up", which returns to "idle" after the slide is over. The step clips carry root motion that must never
// show: the keeper's position is the sideways movement's business.
inline std::shared_ptr<vx::AnimatorController> keeperController(const std::string& name) {
    auto clip = [](const char* clipName, float length, bool loop, float rootX = 0.0f) {
        auto c = std::make_shared<vx::AnimationClip>(clipName, length, loop);
        if (rootX != 0.0f) {
            c->addRootKey(0.0f, vx::Vec3(0.0f));
            c->addRootKey(length, vx::Vec3(rootX, 0.0f, 0.0f));
        }
        return c;
    };
    auto c = std::make_shared<vx::AnimatorController>(name);
    c->addInteger("move").addFloat("direction").addFloat("distance").addFloat("height");
    c->addState("idle", clip("idle", 1.0f, true));
    c->addState("move left", clip("step left", 0.5f, true, 0.5f));
    c->addState("move right", clip("step right", 0.5f, true, -0.5f));
    c->addState("save", clip("save", kSaveLength, false));
    c->addState("save center", clip("save center", 0.8f, false));
    c->addState("get up", clip("get up", 1.5f, false));  // longer than the slide after the save
    c->addTransition("idle", "move left").when("move", vx::ConditionMode::Less, 0.0f);
    c->addTransition("idle", "move right").when("move", vx::ConditionMode::Greater, 0.0f);
    c->addTransition("move left", "idle").when("move", vx::ConditionMode::Equals, 0.0f);
    c->addTransition("move right", "idle").when("move", vx::ConditionMode::Equals, 0.0f);
    c->addTransition("save", "get up").atExitTime(1.0f);
    c->addTransition("save center", "get up").atExitTime(1.0f);
    c->addTransition("get up", "idle").atExitTime(1.0f);
    return c;
}

// Keeper, clone, levels and a ball-target marker, without ball or goal: the keeper's body is there
// for its fields and stays disabled, so nothing but the sideways movement moves the keeper.
struct KeeperTestScene {
    vx::Runtime rt;
    vx::Transform* target = nullptr;
    GoalKeeper* keeper = nullptr;
    vx::Animator* animator = nullptr;
    GoalKeeperHorizontalFly* fly = nullptr;
    GoalKeeperRootMotion* rootMotion = nullptr;
    GoalKeeperClone* clone = nullptr;
    vx::Animator* cloneAnimator = nullptr;
    GoalKeeperLevel* levels = nullptr;
    vx::Transform* pointLeft = nullptr;
    vx::Transform* pointRight = nullptr;

    KeeperTestScene() {
        rt.beginBuild();
        target = &vx::GameObject::create("Ball Target").transform();

        vx::GameObject& cloneObject = vx::GameObject::create("Goal Keeper Clone");
        cloneObject.transform().setPosition({20.0f, 0.0f, -0.5f});
        cloneAnimator = &cloneObject.addComponent<vx::Animator>();
        clone = &cloneObject.addComponent<GoalKeeperClone>();
        pointLeft = &vx::GameObject::create("Point Left", &cloneObject.transform()).transform();
        pointRight = &vx::GameObject::create("Point Right", &cloneObject.transform()).transform();
        clone->_pointLeft = pointLeft;
        clone->_pointRight = pointRight;

        vx::GameObject& keeperObject = vx::GameObject::create("Goal Keeper");
        keeperObject.transform().setPosition({0.0f, 0.0f, -0.5f});
        animator = &keeperObject.addComponent<vx::Animator>();
        animator->setController(keeperController("keeper"));
        keeper = &keeperObject.addComponent<GoalKeeper>();
        keeper->setEnabled(false);
        fly = &keeperObject.addComponent<GoalKeeperHorizontalFly>();
        fly->_curve = vx::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
        rootMotion = &keeperObject.addComponent<GoalKeeperRootMotion>();

        levels = &vx::GameObject::create("Goal Keeper Level").addComponent<GoalKeeperLevel>();
        levels->_animator = animator;
        rt.endBuild();
        keeper->_ballTarget = target;
    }

    // Reach of the clone's save pose toward each side, m.
    void setReach(float left, float right) {
        pointLeft->setLocalPosition({left, 1.0f, 0.0f});
        pointRight->setLocalPosition({-right, 1.0f, 0.0f});
    }
    float keeperX() const { return keeper->transform().position().x; }
    void setTargetX(float x) { target->setPosition({x, 1.0f, 0.0f}); }
    int move() const { return animator->getInteger("move"); }
    void frame() { rt.tick(kFrame); }
    void run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) frame();
    }
};

}  // namespace keepertest
