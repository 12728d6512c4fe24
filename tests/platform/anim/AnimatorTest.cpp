/*
 * Drives an Animator on a humanoid skeleton frame by frame and checks what it shows and reports:
 * states, times, transitions, blends, hand IK, root motion, events and recordings. The usual path
 * is a controller, makeCharacter(), a play or set call, then run() or rt.tick(), after which bones
 * or state are read. Frames last a fixed 1/64 s, so a test can name the exact frame in which
 * something has to happen. Small components on the character receive the hooks and keep or pass on
 * values for the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/BlendTree.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so whole passes add up exactly

// A clip that turns the spine from 0 to `degrees` about x over its length.
std::shared_ptr<AnimationClip> bendClip(const std::string& name, float length, float degrees, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    // The spine is the only bone keyed, so spineAngle() reads the whole effect of the clip.
    clip->addRotationKey(HumanBone::Spine, 0.0f, quatFromEuler({0, 0, 0}));
    clip->addRotationKey(HumanBone::Spine, length, quatFromEuler({degrees, 0, 0}));
    return clip;
}

// Tilt of the spine in degrees, measured by how far its local rotation moves the up axis. A bend
// about x shows in full, but a twist about y reads 0 and the sign is lost: -10 and 10 look alike.
float spineAngle(const Animator& a) { return angleBetween(a.boneTransform(HumanBone::Spine)->localRotation() * Vec3(0, 1, 0), Vec3(0, 1, 0)); }

// idle (loops, 1 s) <-> "move left" on move < 0; "save" (1 s) returns to idle at its end over 0.25 s.
std::shared_ptr<AnimatorController> keeperLikeController() {
    auto c = std::make_shared<AnimatorController>("test");
    // No transition reads "direction"; it is there for the test that checks parameters going back
    // to their defaults.
    c->addInteger("move").addFloat("direction");
    // The tests count on idle being the state a new animator starts in.
    c->addState("idle", bendClip("idle", 1.0f, 0.0f, true));
    c->addState("move left", bendClip("step", 0.5f, 10.0f, true));
    // No transition leads into "save", so tests enter it with play().
    c->addState("save", bendClip("save", 1.0f, 80.0f));
    c->addTransition("idle", "move left").when("move", ConditionMode::Less, 0.0f).blend(0.1f);
    c->addTransition("move left", "idle").when("move", ConditionMode::Equals, 0.0f).blend(0.1f);
    c->addTransition("save", "idle").atExitTime(1.0f).blend(0.25f);
    // Asks for the IK pass on the base layer, in which HandReacher sets its goal.
    c->layer(0).ikPass = true;
    return c;
}

// Plain pointers without ownership; they must not be used once the object has been destroyed.
struct Character {
    GameObject* object;
    Animator* animator;
};

// Builds the bones under a new object, adds the animator and hands it the controller. Tests can
// therefore look up bones and call play() before the first frame.
Character makeCharacter(std::shared_ptr<const AnimatorController> controller) {
    GameObject& go = GameObject::create("Keeper");
    Skeleton::humanoid().build(go.transform());
    Animator& a = go.addComponent<Animator>();
    a.setController(std::move(controller));
    return {&go, &a};
}

void run(Runtime& rt, float seconds) {
    // Rounds to the nearest whole frame, so a time that is no multiple of 1/64 s is only
    // approximate: 0.1 s is 6.4 frames and runs 6, 0.2 s is 12.8 and runs 13.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) rt.tick(kFrame);
}

// The runtime is a fixture member, so each test starts with a new one and objects do not carry
// over.
class AnimatorTest : public ::testing::Test {
protected:
    Runtime rt;
};

TEST_F(AnimatorTest, PlaysAStateFromANormalisedTime) {
    Character k = makeCharacter(keeperLikeController());
    k.animator->play("save", 0, 0.5f);
    EXPECT_EQ(k.animator->currentStateName(), "save");
    EXPECT_FLOAT_EQ(k.animator->currentNormalizedTime(), 0.5f);
    // 16 frames of a 1 s state add 0.25 to the normalised time of 0.5.
    run(rt, 0.25f);
    EXPECT_FLOAT_EQ(k.animator->currentNormalizedTime(), 0.75f);
    // The bones show the clip at 0.75 s: a smooth curve from 0 to 80 degrees, flat at its ends.
    Pose expected;
    // Sampling an equal clip directly gives the expected angle without repeating the curve's
    // formula here.
    bendClip("save", 1.0f, 80.0f)->sample(0.75f, expected);
    EXPECT_NEAR(spineAngle(*k.animator), angleBetween(expected.rotations[index(HumanBone::Spine)] * Vec3(0, 1, 0), Vec3(0, 1, 0)), 0.01f);

    // An unknown state name is logged and leaves the current state as it was.
    LogCapture log;
    k.animator->play("no such state");
    EXPECT_EQ(k.animator->currentStateName(), "save");
    EXPECT_TRUE(log.contains("no state 'no such state'"));
}

TEST_F(AnimatorTest, StateLengthIsTheMotionsLengthOverTheStateSpeed) {
    auto slow = bendClip("slow", 1.0f, 10.0f, true);
    auto fast = bendClip("fast", 3.0f, 10.0f, true);
    // The children last 1 s and 3 s, so the motion's length depends on the parameter as well as on
    // the clips.
    auto tree = BlendTree::simple1D("distance");
    tree->addChild(slow, 0.0f).addChild(fast, 1.0f);
    struct Case {
        float speed;
        float distance;
        float length;
    };
    // At distance 0.25 the tree lasts 0.75 * 1 + 0.25 * 3 = 1.5 s. In the last case the 3 s clip
    // at half speed takes 3 / 0.5 = 6 s.
    for (const Case& c : {Case{1.0f, 0.0f, 1.0f}, Case{2.0f, 0.0f, 0.5f}, Case{1.0f, 0.25f, 1.5f}, Case{0.5f, 1.0f, 6.0f}}) {
        auto controller = std::make_shared<AnimatorController>("lengths");
        controller->addFloat("distance");
        controller->addState("save", tree, c.speed);
        Character k = makeCharacter(controller);
        k.animator->setFloat("distance", c.distance);
        // Read without a tick in between, so the length has to follow the parameter at once.
        EXPECT_FLOAT_EQ(k.animator->currentStateLength(), c.length) << "speed " << c.speed << " distance " << c.distance;
        GameObject::destroy(*k.object);
        // A tick of no length lets the destruction take effect before the next case without moving
        // time on.
        rt.tick(0.0f);
    }
}

TEST_F(AnimatorTest, EndOfStateTransitionBlendsIntoTheNextState) {
    Character k = makeCharacter(keeperLikeController());
    k.animator->play("save", 0, 0.0f);
    // 63 frames, one short of the end, to show that the transition does not start early.
    run(rt, 1.0f - kFrame);
    EXPECT_EQ(k.animator->currentStateName(), "save");
    EXPECT_FALSE(k.animator->isInTransition());
    run(rt, kFrame);  // normalised time reaches 1
    EXPECT_TRUE(k.animator->isInTransition());
    EXPECT_EQ(k.animator->nextStateInfo().name, "idle");
    // 16 frames are exactly the 0.25 s blend, after which idle is the current state and no longer
    // the next one.
    run(rt, 0.25f);
    EXPECT_EQ(k.animator->currentStateName(), "idle");
    EXPECT_FALSE(k.animator->isInTransition());

    // A start past the end leaves at the first step.
    k.animator->play("save", 0, 1.5f);
    run(rt, kFrame);
    EXPECT_TRUE(k.animator->isInTransition());
}

TEST_F(AnimatorTest, ParameterConditionsMoveBetweenStates) {
    Character k = makeCharacter(keeperLikeController());
    run(rt, 0.1f);
    EXPECT_EQ(k.animator->currentStateName(), "idle");
    // -1 meets the Less than 0 condition; the 13 frames that follow last about 0.2 s and so
    // outlast the 0.1 s blend.
    k.animator->setInteger("move", -1);
    run(rt, 0.2f);
    EXPECT_EQ(k.animator->currentStateName(), "move left");
    EXPECT_EQ(k.animator->getInteger("move"), -1);
    k.animator->setInteger("move", 0);
    run(rt, 0.2f);
    EXPECT_EQ(k.animator->currentStateName(), "idle");

    LogCapture log;
    // Setting a parameter through the wrong type is logged and changes nothing: "move" keeps the 0
    // set above.
    k.animator->setFloat("move", 1.0f);
    EXPECT_TRUE(log.contains("'move' is a integer, not a float"));
    EXPECT_EQ(k.animator->getInteger("move"), 0);
}

TEST_F(AnimatorTest, DisablingThenEnablingReturnsToTheStartState) {
    Character k = makeCharacter(keeperLikeController());
    // Both the state and a parameter are moved off their defaults first, so the checks below can
    // tell a reset from values that never changed.
    k.animator->setFloat("direction", 0.7f);
    k.animator->play("save", 0, 0.4f);
    run(rt, 0.1f);
    k.animator->setEnabled(false);
    run(rt, 0.1f);
    k.animator->setEnabled(true);
    // Enabling alone has to do the reset; no frame runs before these checks.
    EXPECT_EQ(k.animator->currentStateName(), "idle");
    EXPECT_FLOAT_EQ(k.animator->currentNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(k.animator->getFloat("direction"), 0.0f);
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsItInItsDefaultState) {
    Character k = makeCharacter(keeperLikeController());
    k.animator->play("save", 0, 0.3f);
    auto other = std::make_shared<AnimatorController>("other");
    other->addFloat("height", 0.5f);
    // The name "save" is reused on purpose: the state name alone would not show the swap, but time
    // 0 and the 2 s length do.
    other->addState("save", bendClip("reach", 2.0f, 45.0f, true));
    k.animator->setController(other);
    EXPECT_EQ(k.animator->currentStateName(), "save");
    EXPECT_FLOAT_EQ(k.animator->currentNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(k.animator->currentStateLength(), 2.0f);
    // The new controller's default arrives with it, and the old controller's parameters are gone.
    EXPECT_FLOAT_EQ(k.animator->getFloat("height"), 0.5f);
    EXPECT_FALSE(k.animator->hasParameter("move"));
}

// Sets both hand goals in the IK pass with the weights it is given.
struct HandReacher : Component {
    Vec3 goal{0.0f};
    float weight = 1.0f;
    std::vector<int> layers;
    // Goal and weight are set again on every call, so a test changes them by writing the fields
    // between frames.
    void onAnimatorIK(int layer) override {
        layers.push_back(layer);
        auto* a = gameObject().getComponent<Animator>();
        a->setIKPosition(AvatarIKGoal::LeftHand, goal);
        a->setIKPositionWeight(AvatarIKGoal::LeftHand, weight);
    }
};

TEST_F(AnimatorTest, HandIKReachesTheGoalAndAWeightAboveOneActsAsOne) {
    Character k = makeCharacter(keeperLikeController());
    auto& reacher = k.object->addComponent<HandReacher>();
    // Taken once before the first frame. It stays valid for the whole test because idle holds the
    // spine at 0 degrees and reaching turns the arm without moving the shoulder.
    const Vec3 shoulder = k.animator->boneTransform(HumanBone::LeftUpperArm)->position();
    reacher.goal = shoulder + Vec3(-0.35f, 0.2f, 0.25f);  // within the arm's 0.57 m
    Transform& hand = *k.animator->boneTransform(HumanBone::LeftHand);

    std::vector<Vec3> reached;
    // Full weight, a weight above the range, then none. The order matters, as the checks below
    // pick the results by position.
    for (float w : {1.0f, 2.0f, 0.0f}) {
        reacher.weight = w;
        run(rt, kFrame);
        reached.push_back(hand.position());
    }
    EXPECT_LT(glm::length(reached[0] - reacher.goal), 0.005f);
    EXPECT_LT(glm::length(reached[1] - reached[0]), 1e-4f);
    EXPECT_GT(glm::length(reached[2] - reacher.goal), 0.3f);  // weight 0: the animated arm hangs down
    // One call for each of the three frames, each for layer 0.
    EXPECT_EQ(reacher.layers, (std::vector<int>{0, 0, 0}));

    // Out of reach: the arm points straight at the goal.
    reacher.weight = 1.0f;
    reacher.goal = shoulder + Vec3(-2.0f, 0.0f, 0.0f);
    run(rt, kFrame);
    // The goal is 2 m away and the arm 0.57 m long, so only the direction can match, here to
    // within one degree.
    const Vec3 arm = hand.position() - shoulder;
    EXPECT_LT(angleBetween(arm, reacher.goal - shoulder), 1.0f);
}

// Takes the root motion and keeps what the animator reported.
struct RootTaker : Component {
    Vec3 total{0.0f};
    int calls = 0;
    // Looks up the animator while awake runs, so the Animator must be on the object before this
    // component is added.
    void awake() override { gameObject().getComponent<Animator>()->takeRootMotion(*this); }
    void onAnimatorMove() override {
        total += gameObject().getComponent<Animator>()->deltaPosition();
        ++calls;
    }
};

TEST_F(AnimatorTest, RootMotionGoesToTheHookInsteadOfMovingTheObject) {
    auto controller = std::make_shared<AnimatorController>("walk");
    auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
    walk->addRootKey(0.0f, Vec3(0.0f));
    walk->addRootKey(1.0f, Vec3(-0.8f, 0.0f, 0.0f));  // 0.8 m to the character's left per pass
    controller->addState("move left", walk);

    Character free = makeCharacter(controller);
    // Turning by 180 degrees about y maps the clip's -x movement to world +x, which shows that
    // root motion follows the object's rotation.
    free.object->transform().setEulerAngles({0, 180, 0});  // facing -z: its left is world +x
    Character taken = makeCharacter(controller);
    taken.object->transform().setEulerAngles({0, 180, 0});
    auto& hook = taken.object->addComponent<RootTaker>();

    // One and a half passes of 0.8 m give 1.2 m, so the loop has to carry on from where the first
    // pass ended instead of jumping back.
    run(rt, 1.5f);
    EXPECT_NEAR(free.object->transform().position().x, 1.2f, 1e-3f);
    EXPECT_NEAR(glm::length(taken.object->transform().position()), 0.0f, 1e-6f);
    // 1.5 s at 64 frames per second is 96 calls, one per frame.
    EXPECT_EQ(hook.calls, 96);
    EXPECT_NEAR(hook.total.x, 1.2f, 1e-3f);

    // Once released, the animator moves the object itself again: half a pass adds 0.4 m, starting
    // from the origin where the hook had kept it.
    taken.object->getComponent<Animator>()->releaseRootMotion(hook);
    run(rt, 0.5f);
    EXPECT_NEAR(taken.object->transform().position().x, 0.4f, 1e-3f);
}

TEST_F(AnimatorTest, AnimationEventsCallTheHandlersRegisteredUnderTheirName) {
    auto controller = std::make_shared<AnimatorController>("events");
    auto idle = bendClip("idle", 1.0f, 0.0f, true);
    idle->addEvent(0.5f, "onAnimEnd_Idle");
    controller->addState("idle", idle);
    Character k = makeCharacter(controller);
    GameObject& listener = GameObject::create("Listener");
    // HandReacher serves here only as the component that owns the handler; its hand goal plays no
    // part.
    auto& owner = listener.addComponent<HandReacher>();
    int calls = 0;
    k.animator->addEventHandler("onAnimEnd_Idle", owner, [&calls] { ++calls; });

    // 31 frames stop just before the event at 0.5 s; the next frame reaches it.
    run(rt, 0.5f - kFrame);
    EXPECT_EQ(calls, 0);
    run(rt, kFrame);
    EXPECT_EQ(calls, 1);
    run(rt, 1.0f);  // the loop passes it again
    EXPECT_EQ(calls, 2);

    // Destroying the owner has to drop its handler. The count then stays at 2 while the clip
    // passes the event once more and the animator logs that nobody handles it.
    GameObject::destroy(listener);
    rt.tick(0.0f);
    LogCapture log;
    run(rt, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("animation event 'onAnimEnd_Idle' has no handler"));
}

// A clip that holds the spine at `degrees` about x.
std::shared_ptr<AnimationClip> holdClip(const std::string& name, float degrees) {
    // Equal keys at both ends keep the bend the same at every time, so the angle shown depends
    // only on the blend's weights.
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
    clip->addRotationKey(HumanBone::Spine, 0.0f, quatFromEuler({degrees, 0, 0}));
    clip->addRotationKey(HumanBone::Spine, 1.0f, quatFromEuler({degrees, 0, 0}));
    return clip;
}

// The blend's weights are kept between steps while its parameter stands still; every change must
// show at the next pose, also one made by an event handler within the step that draws that pose.
TEST_F(AnimatorTest, ABlendFollowsEveryChangeOfItsParameter) {
    auto tree = BlendTree::simple1D("lean");
    auto upright = holdClip("upright", 0.0f);
    upright->addEvent(0.5f, "lean");
    tree->addChild(upright, 0.0f).addChild(holdClip("bent", 60.0f), 1.0f);
    auto controller = std::make_shared<AnimatorController>("blend");
    controller->addFloat("lean");
    controller->addState("stand", tree);
    Character k = makeCharacter(controller);
    GameObject& listener = GameObject::create("Listener");
    // The handler changes the very parameter that weights the clip carrying the event.
    k.animator->addEventHandler("lean", listener.addComponent<HandReacher>(), [&k] { k.animator->setFloat("lean", 0.75f); });
    struct Step {
        float lean;     // set before the frame; negative: left alone
        // The steps with -1 check that an unchanged parameter keeps showing the same pose, at both
        // ends of the blend.
        float degrees;  // spine bend shown after it
    } steps[] = {{0.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, 60.0f}, {-1.0f, 60.0f}, {0.0f, 0.0f}};
    for (const Step& s : steps) {
        if (s.lean >= 0.0f) k.animator->setFloat("lean", s.lean);
        rt.tick(kFrame);
        EXPECT_NEAR(spineAngle(*k.animator), s.degrees, 0.05f) << "lean " << s.lean;
    }
    // Five frames have run, and these 26 make 31, one short of the event. Both clips last 1 s, so
    // the changes of lean did not alter the pace.
    run(rt, 0.5f - 6 * kFrame);
    EXPECT_NEAR(spineAngle(*k.animator), 0.0f, 0.05f);
    rt.tick(kFrame);  // the event at 0.5 s leans it in the step that poses the bones
    // A lean of 0.75 gives 0.75 * 60 = 45 degrees.
    EXPECT_NEAR(spineAngle(*k.animator), 45.0f, 0.5f);
}

// Keeps the pose shown at the end of every frame.
struct PoseLog : Component {
    std::vector<Pose> poses;
    void lateUpdate() override { poses.push_back(gameObject().getComponent<Animator>()->currentPose()); }
};

TEST_F(AnimatorTest, RecorderPlaybackReproducesTheRecordedPose) {
    Character k = makeCharacter(keeperLikeController());
    auto& log = k.object->addComponent<PoseLog>();
    rt.tick(kFrame);
    // Before anything is recorded the stop time reads -1.
    EXPECT_FLOAT_EQ(k.animator->recorderStopTime(), -1.0f);
    k.animator->play("save", 0, 0.0f);
    k.animator->startRecording(0);
    // Drops the pose of the frame before recording, so that poses[i] is the one shown after i + 1
    // recorded frames.
    log.poses.clear();
    EXPECT_EQ(k.animator->recorderMode(), AnimatorRecorderMode::Record);
    run(rt, 0.625f);
    k.animator->stopRecording();
    // All 40 frames were kept: the recording still begins at 0 and ends at 40 / 64 = 0.625 s.
    EXPECT_FLOAT_EQ(k.animator->recorderStartTime(), 0.0f);
    EXPECT_FLOAT_EQ(k.animator->recorderStopTime(), 0.625f);

    run(rt, 0.5f);  // the keeper moves on
    k.animator->startPlayback();
    EXPECT_EQ(k.animator->recorderMode(), AnimatorRecorderMode::Playback);
    const std::size_t frame = 12;  // shown 13 frames after recording started
    // Index 12 was shown at 13 / 64 s, hence the + 1.
    k.animator->setPlaybackTime(static_cast<float>(frame + 1) * kFrame);
    rt.tick(kFrame);  // playback holds the pose while the state machine stands still
    const Pose shown = k.animator->currentPose();
    // q and -q are the same rotation, so the absolute dot product is compared; it is near 1 when
    // the poses agree.
    for (std::size_t b = 0; b < kHumanBoneCount; ++b)
        EXPECT_GT(std::abs(glm::dot(shown.rotations[b], log.poses[frame].rotations[b])), 0.99999f) << b;

    // A time past the end is held at the recording's stop time.
    k.animator->setPlaybackTime(99.0f);
    EXPECT_FLOAT_EQ(k.animator->playbackTime(), 0.625f);
    k.animator->stopPlayback();
    EXPECT_EQ(k.animator->recorderMode(), AnimatorRecorderMode::Offline);
}

}  // namespace
