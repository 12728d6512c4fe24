/*
 * Drives a Runtime tick by tick with small components that write down which hooks, delayed calls,
 * routines and event handlers reach them, then compares the record with the expected order.
 * Objects are created in the current runtime, the first tick after that gives them their start,
 * and destruction is carried out at the end of a tick. Tests therefore often run one tick to
 * settle the scene and clear the record before the part they measure. Scene loading, single
 * instances, component lookup and random numbers are checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

using namespace vx;

namespace {

// Shared by the recording components and outlives each Runtime, so it has to be cleared before a
// test reads it: the fixture does that in SetUp, a plain TEST by itself.
std::vector<std::string> g_calls;

// Records every hook it hears, tagged with its own name.
struct Recorder : Component {
    std::string id = "r";
    void awake() override { g_calls.push_back(id + ".awake"); }
    void start() override { g_calls.push_back(id + ".start"); }
    void update() override { g_calls.push_back(id + ".update"); }
    void lateUpdate() override { g_calls.push_back(id + ".late"); }
    void fixedUpdate() override { g_calls.push_back(id + ".fixed"); }
    void onDestroy() override { g_calls.push_back(id + ".destroy"); }
};

struct StepCounter : Component {
    int fixed = 0;
    float lastFixedDt = 0;
    void fixedUpdate() override {
        ++fixed;
        // Inside a physics step the delta time has to read as the fixed step, not as the length of
        // the frame; PhysicsStepsPerFrame compares the two.
        lastFixedDt = Time::deltaTime();
    }
};

struct Waiter : Component {
    std::vector<std::string> log;
    // Runs in three pieces: up to the first wait inside startRoutine, then on the frame where one
    // game second has passed, then at the end of that same frame. It writes to the component's
    // log, so it must not be resumed once the component is gone.
    Routine waitTwice() {
        log.push_back("begin");
        co_await waitSeconds(1.0f);
        log.push_back("after 1s@" + std::to_string(Time::time()));
        co_await endOfFrame();
        log.push_back("end of frame");
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};

TEST_F(RuntimeTest, HooksRunInFrameOrderWithStartBeforeFirstFrame) {
    rt.time().fixedDeltaTime = 0.008f;
    auto& r = GameObject::create("A").addComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake"}));
    // A frame of 0.010 s holds one step of 0.008 s, so r.fixed appears exactly once.
    rt.tick(0.010f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.start", "r.fixed", "r.update", "r.late"}));
    g_calls.clear();
    GameObject::destroy(r.gameObject());
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    rt.tick(0.010f);
    // Once marked for destruction the object gets no further frame hooks, so onDestroy is all this
    // tick adds.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.destroy"}));
    EXPECT_EQ(GameObject::find("A"), nullptr);
}

TEST_F(RuntimeTest, DesignerValuesAreSetBeforeAwakeWhenBuilding) {
    // Outside a build, addComponent calls awake before it returns, which is too early for the
    // caller to set any field. Between beginBuild and endBuild awake is held back, so it sees the
    // id set below.
    rt.beginBuild();
    auto& r = GameObject::create("A").addComponent<Recorder>();
    r.id = "designed";
    EXPECT_TRUE(g_calls.empty());
    rt.endBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"designed.awake"}));
}

TEST_F(RuntimeTest, FindSeesOnlyObjectsShownInTheHierarchy) {
    GameObject& parent = GameObject::create("Panel");
    GameObject& child = GameObject::create("Button", &parent.transform());
    EXPECT_EQ(GameObject::find("Button"), &child);
    parent.setActive(false);
    // Only the parent was switched off. The child is hidden with it and comes back when the parent
    // does, without a call on the child.
    EXPECT_EQ(GameObject::find("Button"), nullptr);
    EXPECT_EQ(GameObject::find("Panel"), nullptr);
    EXPECT_EQ(parent.transform().find("Button"), &child.transform()) << "a child lookup sees hidden children";
    parent.setActive(true);
    EXPECT_EQ(GameObject::find("Button"), &child);
}

TEST_F(RuntimeTest, InactiveObjectsGetNoFrames) {
    auto& r = GameObject::create("A").addComponent<Recorder>();
    // Gets start out of the way, so that any entry after the clear is a frame hook that should not
    // have run.
    rt.tick(0.01f);
    g_calls.clear();
    r.gameObject().setActive(false);
    rt.tick(0.01f);
    // The two switches are tried one at a time: first a hidden object with its component enabled,
    // now a shown object with its component disabled.
    r.setEnabled(false);
    r.gameObject().setActive(true);
    rt.tick(0.01f);
    EXPECT_TRUE(g_calls.empty());
}

// Runs its action in its update.
struct Actor : Component {
    // Runs after the update has been recorded, so the record proves the actor was called whatever
    // the action did.
    std::function<void()> action;
    void update() override {
        g_calls.push_back("actor.update");
        if (action) action();
    }
};

// A hook that hides, shows, switches off, switches on or destroys a component further down the
// list changes whether that one is called in the same pass.
TEST(RuntimeHooksTest, HooksSeeChangesMadeEarlierInTheSamePass) {
    struct Case {
        const char* what;
        // Null where the recorder starts out shown and enabled.
        std::function<void(Recorder&)> before;  // a frame earlier
        std::function<void(Recorder&)> action;
        bool called;
    };
    const Case cases[] = {
        {"hidden", nullptr, [](Recorder& r) { r.gameObject().setActive(false); }, false},
        {"shown", [](Recorder& r) { r.gameObject().setActive(false); }, [](Recorder& r) { r.gameObject().setActive(true); }, true},
        {"switched off", nullptr, [](Recorder& r) { r.setEnabled(false); }, false},
        {"switched on", [](Recorder& r) { r.setEnabled(false); }, [](Recorder& r) { r.setEnabled(true); }, true},
        {"destroyed", nullptr, [](Recorder& r) { GameObject::destroy(r); }, false},
    };
    for (const Case& c : cases) {
        Runtime local;
        auto& actor = GameObject::create("Actor").addComponent<Actor>();
        // Created after the actor and so called after it in a pass, which is what lets the actor's
        // action decide whether this one is still called.
        auto& later = GameObject::create("Later").addComponent<Recorder>();
        local.tick(0.01f);
        if (c.before) c.before(later);
        // Gives the change made by `before` a whole frame to take effect, so the action meets a
        // settled state and not one from the same pass.
        local.tick(0.01f);
        g_calls.clear();
        actor.action = [&] { c.action(later); };
        local.tick(0.01f);
        const bool called = std::find(g_calls.begin(), g_calls.end(), "r.update") != g_calls.end();
        EXPECT_EQ(called, c.called) << c.what;
        EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "actor.update"), g_calls.end()) << c.what;
    }
}

struct StepCase {
    // The frame length is in real seconds; the scale turns it into game time, and the steps are
    // cut from that.
    float fixed, maxDelta, scale, frame;
    int steps;
};

TEST_F(RuntimeTest, PhysicsStepsPerFrame) {
    // In the half-speed row 0.032 s become 0.016 s of game time, two steps of 0.008 s. The capped
    // row gives 0.2 / 0.008 = 25 steps.
    const StepCase cases[] = {
        {0.008f, 0.2f, 1.0f, 1.0f / 60.0f, 2},  // 16.7 ms holds two 8 ms steps
        {0.008f, 0.2f, 1.0f, 1.0f, 25},         // a long frame is capped at 0.2 s of game time
        {0.008f, 0.2f, 0.0f, 0.1f, 0},          // time scale 0 stops physics
        {0.008f, 0.2f, 0.5f, 0.032f, 2},
        {0.02f, 1.0f / 3.0f, 1.0f, 0.04f, 2},   // the runtime's defaults
    };
    for (const StepCase& c : cases) {
        // The rows share one runtime, so its clock goes back to the defaults before each row sets
        // its own values.
        Runtime::current().time() = TimeState{};
        rt.time().fixedDeltaTime = c.fixed;
        rt.time().maximumDeltaTime = c.maxDelta;
        rt.time().timeScale = c.scale;
        auto& s = GameObject::create("S").addComponent<StepCounter>();
        rt.tick(0.0f);  // start
        rt.tick(c.frame);
        EXPECT_EQ(s.fixed, c.steps) << "frame " << c.frame << " scale " << c.scale;
        if (c.steps) {
            // With no step the field still holds its initial 0, so there is nothing to compare.
            EXPECT_FLOAT_EQ(s.lastFixedDt, c.fixed);
        }
        GameObject::destroy(s.gameObject());
        // A tick of no length carries out the destruction without moving the clock.
        rt.tick(0.0f);
    }
}

TEST_F(RuntimeTest, DelayedCallsFollowGameTimeAndCancel) {
    auto& r = GameObject::create("A").addComponent<Recorder>();
    std::vector<std::string> fired;
    r.invoke("one", 1.0f, [&] { fired.push_back("one"); });
    r.invoke("two", 2.0f, [&] { fired.push_back("two"); });
    r.invoke("three", 2.0f, [&] { fired.push_back("three"); });
    // Due at the same moment as "two", so only the cancelling can keep it from firing.
    r.cancelInvoke("three");
    EXPECT_TRUE(r.isInvoking("two"));
    rt.time().timeScale = 0.0f;
    // Five real seconds pass here, more than any of the delays, yet no game time does.
    for (int i = 0; i < 10; ++i) rt.tick(0.5f);
    EXPECT_TRUE(fired.empty()) << "nothing runs while the time scale is 0";
    rt.time().timeScale = 0.5f;
    for (int i = 0; i < 7; ++i) rt.tick(0.25f);  // 1.75 real s = 0.875 game s
    EXPECT_TRUE(fired.empty());
    rt.tick(0.25f);  // 1.0 game s
    EXPECT_EQ(fired, (std::vector<std::string>{"one"}));
    // Each tick adds 0.125 game seconds, which is exact in binary, so eight of them reach the 2.0
    // due time without rounding.
    for (int i = 0; i < 8; ++i) rt.tick(0.25f);  // 2.0 game s
    EXPECT_EQ(fired, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(r.isInvoking("two"));
}

TEST_F(RuntimeTest, RoutinesWaitGameTimeAndEndWithTheirComponent) {
    auto& w = GameObject::create("W").addComponent<Waiter>();
    w.startRoutine(w.waitTwice());
    EXPECT_EQ(w.log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    rt.time().timeScale = 0.5f;
    // 19 ticks of 0.1 s at half speed make 0.95 game seconds, just short of the wait.
    for (int i = 0; i < 19; ++i) rt.tick(0.1f);
    EXPECT_EQ(w.log.size(), 1u);
    rt.tick(0.1f);  // 2 s real at half speed
    // An ASSERT, because the line after it reads index 2 and must not do so on a shorter log.
    ASSERT_EQ(w.log.size(), 3u) << "the end-of-frame wait resumes in the same frame";
    EXPECT_EQ(w.log[2], "end of frame");

    auto& w2 = GameObject::create("W2").addComponent<Waiter>();
    w2.startRoutine(w2.waitTwice());
    GameObject::destroy(w2.gameObject());
    // Two game seconds, twice the wait. The component is freed in the first tick, so its log can't
    // be read afterwards; the routine has to end with it and never resume.
    for (int i = 0; i < 40; ++i) rt.tick(0.1f);
    auto& w3 = GameObject::create("W3").addComponent<Waiter>();
    w3.startRoutine(w3.waitTwice());
    // Hidden and shown again with no tick between: hiding ends the routine at once, and showing
    // the object doesn't bring it back.
    w3.gameObject().setActive(false);
    w3.gameObject().setActive(true);
    for (int i = 0; i < 40; ++i) rt.tick(0.1f);
    EXPECT_EQ(w3.log.size(), 1u) << "hiding the object stops its routines";
}

struct Listener : Component {
    Event<int>* event = nullptr;
    std::vector<int>* heard = nullptr;
    int id = 0;
    void onValue(int v) {
        heard->push_back(id * 100 + v);
        // Removes the very handler that is running, so the raise has to cope with its list
        // changing under it and still reach the handlers behind.
        event->remove(this, &Listener::onValue);
    }
    void other(int v) { heard->push_back(-v); }
};

TEST_F(RuntimeTest, EventHandlersMayRemoveThemselvesDuringARaise) {
    Event<int> ev;
    std::vector<int> heard;
    auto& a = GameObject::create("a").addComponent<Listener>();
    auto& b = GameObject::create("b").addComponent<Listener>();
    a.event = b.event = &ev;
    a.heard = b.heard = &heard;
    a.id = 1;
    b.id = 2;
    ev.add(&a, &Listener::onValue);
    ev.add(&a, &Listener::other);
    ev.add(&b, &Listener::onValue);
    ev.add([&](int v) { ev.add(&b, &Listener::other); heard.push_back(1000 + v); });
    ev.raise(7);
    // 107 and 207 are id * 100 + 7 from the two listeners. The removal by the first must not make
    // the raise skip the -7 that follows it.
    EXPECT_EQ(heard, (std::vector<int>{107, -7, 207, 1007})) << "a handler added during a raise waits";
    heard.clear();
    ev.remove(&a, &Listener::other);
    ev.raise(8);
    // Both onValue handlers took themselves off and a's `other` was removed above, so -8 comes
    // from the b handler added during the first raise. The lambda adds another one now, which
    // waits in turn, hence a single -8.
    EXPECT_EQ(heard, (std::vector<int>{1008, -8}));
}

TEST_F(RuntimeTest, ClearingAnEventRemovesEveryHandler) {
    Event<int> ev;
    int calls = 0;
    for (int i = 0; i < 3; ++i) ev.add([&](int) { ++calls; });
    ev.clear();
    ev.raise(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ev.empty());
}

TEST_F(RuntimeTest, SceneLoadsKeepSurvivorsAndRejectUnknownNames) {
    Runtime::registerScene("SceneA", [] { GameObject::create("OnlyInA"); });
    Runtime::registerScene("SceneB", [] { GameObject::create("OnlyInB"); });
    ASSERT_TRUE(rt.loadScene("SceneA"));
    GameObject& kept = GameObject::create("Kept");
    // Must be marked before the next load, which clears away the unmarked objects such as OnlyInA.
    GameObject::dontDestroyOnLoad(kept);
    // Spread over three frames: the first tick shows progress only, and the load is done by the
    // third.
    auto load = rt.loadSceneAsync("SceneB", 3);
    rt.tick(0.01f);
    EXPECT_FALSE(load->isDone);
    EXPECT_GT(load->progress, 0.0f);
    rt.tick(0.01f);
    rt.tick(0.01f);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(GameObject::find("OnlyInA"), nullptr);
    EXPECT_NE(GameObject::find("OnlyInB"), nullptr);
    EXPECT_EQ(GameObject::find("Kept"), &kept);

    // Capturing starts only now, so a "SceneB" found in it comes from the failed load and not from
    // the successful one above.
    LogCapture log;
    EXPECT_FALSE(rt.loadScene("Nowhere"));
    EXPECT_TRUE(log.contains("Nowhere")) << "names the missing scene";
    EXPECT_TRUE(log.contains("SceneB")) << "lists the known ones";
    // A failed load leaves the current scene in place.
    EXPECT_EQ(rt.activeSceneName(), "SceneB");
}

struct Manager : Component {
    int value = 0;
};

TEST_F(RuntimeTest, SingleInstanceSurvivesSceneChanges) {
    Runtime::registerScene("Blank", [] {});
    // The first request makes the component on an object of the given name; later requests return
    // that same one, with no dontDestroyOnLoad needed to carry it across the load.
    Manager& m = rt.instance<Manager>("Main Manager");
    m.value = 42;
    EXPECT_EQ(&rt.instance<Manager>("Main Manager"), &m);
    rt.loadScene("Blank");
    EXPECT_EQ(&rt.instance<Manager>("Main Manager"), &m);
    EXPECT_EQ(m.value, 42);
    EXPECT_EQ(m.gameObject().name(), "Main Manager");
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::seed(3);
    for (int i = 0; i < 10000; ++i) {
        const int n = Random::range(2, 5);
        // Whole numbers leave out the upper end, giving 2, 3 or 4 here, while the float range
        // below may return both ends.
        ASSERT_TRUE(n >= 2 && n < 5);
        const float f = Random::range(-1.0f, 1.0f);
        ASSERT_TRUE(f >= -1.0f && f <= 1.0f);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(Random::range(4, 4), 4);
    Random::seed(9);
    const float a = Random::value();
    Random::seed(9);
    EXPECT_EQ(a, Random::value());
}

}  // namespace

namespace {
TEST_F(RuntimeTest, ComponentAndObjectDestroyedTogetherHearOnDestroyOnce) {
    auto& r = GameObject::create("A").addComponent<Recorder>();
    rt.tick(0.01f);
    g_calls.clear();
    GameObject::destroy(r);
    // Both requests reach the same component in one frame, and onDestroy must still run just once.
    GameObject::destroy(r.gameObject());
    rt.tick(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.destroy"}));
}
}  // namespace

namespace {
struct Quiet : Component {};  // no hooks of its own: the runtime stops calling it
// Derived from StepCounter, so a lookup by the base type finds it too.
struct Loud : StepCounter {};

TEST_F(RuntimeTest, ComponentLookupsFollowAddsAndDestroys) {
    GameObject& go = GameObject::create("A");
    // Looked up before anything is added, so that a remembered miss exists for the later adds to
    // replace.
    EXPECT_EQ(go.getComponent<StepCounter>(), nullptr);
    go.addComponent<Quiet>();
    auto& loud = go.addComponent<Loud>();
    EXPECT_EQ(go.getComponent<StepCounter>(), &loud) << "a remembered miss gives way to a later add";
    EXPECT_EQ(go.getComponent<Loud>(), &loud);
    auto& plain = go.addComponent<StepCounter>();
    EXPECT_EQ(go.getComponent<StepCounter>(), &loud) << "still the first one";
    rt.tick(0.0f);
    // At the default step of 0.02 s this frame holds one physics step; the empty tick before it
    // ran the starts.
    rt.tick(0.02f);
    EXPECT_GT(plain.fixed, 0) << "one without hooks beside it does not stop the others";
    GameObject::destroy(loud);
    EXPECT_EQ(go.getComponent<StepCounter>(), &plain) << "a destroyed one is not found, even before it is freed";
    EXPECT_EQ(go.getComponent<Loud>(), nullptr);
    rt.tick(0.02f);
    EXPECT_EQ(go.getComponent<StepCounter>(), &plain);
    EXPECT_NE(go.getComponent<Quiet>(), nullptr);
}
}  // namespace
