#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/DrawSystem.h"

using namespace vx;

namespace {

std::vector<std::string> g_phases;

// Hears the hooks of a ball resting on the pitch.
struct BallHooks : Component {
    void fixedUpdate() override { g_phases.push_back("physics-step hook"); }
    void onCollisionEnter(const Collision&) override { g_phases.push_back("collision enter"); }
    void update() override { g_phases.push_back("per-frame hook"); }
    void lateUpdate() override { g_phases.push_back("after-frame hook"); }
};

// Takes its animator's root motion and sets a hand goal in the IK pass.
struct CharacterHooks : Component {
    void awake() override { gameObject().getComponent<Animator>()->takeRootMotion(*this); }
    void onAnimatorMove() override { g_phases.push_back("root motion"); }
    void onAnimatorIK(int) override { g_phases.push_back("IK"); }
};

struct DestroyHook : Component {
    void onDestroy() override { g_phases.push_back("destruction"); }
};

// Waits a frame, then for the end of it, and destroys the victim there.
struct Waiter : Component {
    GameObject* victim = nullptr;
    Routine run() {
        co_await nextFrame();
        g_phases.push_back("routine");
        co_await endOfFrame();
        g_phases.push_back("end-of-frame routine");
        GameObject::destroy(*victim);
    }
};

std::shared_ptr<AnimatorController> walkingController() {
    auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
    walk->addRootKey(0.0f, Vec3(0.0f));
    walk->addRootKey(1.0f, Vec3(0.0f, 0.0f, 1.0f));
    auto controller = std::make_shared<AnimatorController>("walk");
    controller->addState("walk", walk);
    controller->layer(0).ikPass = true;
    return controller;
}

// The whole frame, with the real physics, animation and draw systems. The facilities are made in the
// reverse of their frame order, which must not change the order they run in.
TEST(FrameOrderTest, OneFrameRunsEveryPhaseInItsPlace) {
    Runtime rt;
    rt.time().fixedDeltaTime = 0.008f;
    rt.system<DrawSystem>().setDraw([] { g_phases.push_back("draw"); });

    GameObject& character = GameObject::create("Character");
    Skeleton::humanoid().build(character.transform());
    character.addComponent<Animator>().setController(walkingController());
    character.addComponent<CharacterHooks>();

    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({20, 1, 20});
    GameObject& ball = GameObject::create("Ball");
    ball.transform().setPosition({0, 5, 0});  // in the air for the first frame
    ball.addComponent<SphereCollider>().setRadius(0.11f);
    ball.addComponent<Rigidbody>().setUseGravity(false);
    ball.addComponent<BallHooks>();

    GameObject& victim = GameObject::create("Victim");
    victim.addComponent<DestroyHook>();
    Waiter& waiter = GameObject::create("Waiter").addComponent<Waiter>();
    waiter.victim = &victim;

    rt.tick(0.008f);  // scene starts
    g_phases.clear();
    ball.transform().setPosition({0, 0.1f, 0});  // now touching the pitch
    waiter.invoke("call", 0.0f, [] { g_phases.push_back("delayed call"); });
    waiter.startRoutine(waiter.run());
    rt.tick(0.008f);  // one physics step

    EXPECT_EQ(g_phases, (std::vector<std::string>{"physics-step hook", "collision enter", "per-frame hook",
                                                  "delayed call", "routine", "root motion", "IK",
                                                  "after-frame hook", "draw", "end-of-frame routine",
                                                  "destruction"}));
    EXPECT_EQ(rt.system<DrawSystem>().framesDrawn(), 2u);
}

}  // namespace
