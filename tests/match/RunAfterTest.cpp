/*
 * Checks actions that are run after a delay, filed under an owner's address and carried by objects
 * of the current scene. Each test schedules lambdas that append to one list, advances the clock in
 * fixed ticks and compares the list, so order and absence both show. Cancelling goes by owner,
 * delays follow the scaled game time, and pending actions end with their scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/RunAfter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

using namespace vx;

class RunAfterTest : public ::testing::Test {
protected:
    void run(float seconds, float dt = 0.1f) {
        // The small slack keeps rounding in the summed steps from adding a tick: 1.5 s gives 15
        // ticks of 0.1 s.
        for (float t = 0; t < seconds - 1e-4f; t += dt) rt.tick(dt);
    }
    Runtime rt;
    std::vector<std::string> ran;
    int ownerA = 0, ownerB = 0;  // any object serves as an owner
};

TEST_F(RunAfterTest, RunsInOrderAndRemoveTasksCancelsTheRest) {
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("1s"); }, 1.0f);
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("2s"); }, 2.0f);
    RunAfter::runAfter(&ownerB, [&] { ran.push_back("B"); }, 2.0f);
    run(1.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"1s"}));
    // At 1.5 s both 2 s actions are still waiting, and only this owner's one is dropped.
    RunAfter::removeTasks(&ownerA);
    run(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"1s", "B"})) << "another owner's action is untouched";
    EXPECT_TRUE(RunAfter::Hash()[&ownerA].empty());
    EXPECT_EQ(GameObject::find("RunAfter"), nullptr) << "carriers are gone";
}

TEST_F(RunAfterTest, ZeroDelayRunsAfterTheCallReturnsAndEmptyActionsAreFine) {
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("now"); }, 0.0f);
    RunAfter::runAfter(&ownerA, nullptr, 0.0f);
    // Even with no delay, nothing runs inside the scheduling call itself.
    EXPECT_TRUE(ran.empty());
    rt.tick(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    rt.tick(0.016f);
    EXPECT_EQ(GameObject::find("RunAfter"), nullptr);
}

TEST_F(RunAfterTest, RemoveTasksForAStrangerCreatesNoEntry) {
    int stranger = 0;
    // Compared with the size before rather than with zero, since other owners may already have
    // entries.
    const std::size_t before = RunAfter::Hash().size();
    RunAfter::removeTasks(&stranger);
    EXPECT_EQ(RunAfter::Hash().size(), before);
}

TEST_F(RunAfterTest, FollowsTheGameClock) {
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("late"); }, 2.0f);
    rt.time().timeScale = 0.0f;
    run(5.0f);
    EXPECT_TRUE(ran.empty());
    rt.time().timeScale = 0.5f;
    // 3.9 s at half speed is 1.95 s of game time, just short of the delay; the next 0.2 s bring it
    // to 2.05 s.
    run(3.9f);
    EXPECT_TRUE(ran.empty());
    run(0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"late"})) << "2 s at half speed takes 4 s";
}

TEST_F(RunAfterTest, ActionMayRescheduleOrCancelItsOwner) {
    RunAfter::runAfter(&ownerA, [&] {
        ran.push_back("first");
        // Cancels its own owner while running. That drops the action due at 0.7 s, but not the one
        // scheduled right after it.
        RunAfter::removeTasks(&ownerA);
        RunAfter::runAfter(&ownerA, [&] { ran.push_back("again"); }, 0.5f);
    }, 0.5f);
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("cancelled"); }, 0.7f);
    run(2.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "again"}));
}

TEST_F(RunAfterTest, ActionsOfAnEndedSceneNeverRun) {
    Runtime::registerScene("RunAfterScene", [] {});
    rt.loadScene("RunAfterScene");
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("stale"); }, 1.0f);
    // Loading a scene of the same name still ends the earlier one together with its carriers.
    rt.loadScene("RunAfterScene");
    run(2.0f);
    EXPECT_TRUE(ran.empty());
    RunAfter::removeTasks(&ownerA);  // the list no longer names the freed carrier
}

TEST_F(RunAfterTest, AnIdleCarrierTakesTheNextActionOfItsSceneOnly) {
    Runtime::registerScene("RunAfterScene", [] {});
    rt.loadScene("RunAfterScene");
    RunAfter::reserve(&ownerA, 1);
    // Lets the reserved carrier settle before the objects are counted.
    rt.tick(0.1f);
    const std::size_t objects = rt.objects().size();
    for (const char* name : {"first", "second"}) {
        RunAfter::runAfter(&ownerA, [&, name] { ran.push_back(name); }, 0.1f);
        // Long enough for the action to run and for its carrier to become idle again before the
        // second round.
        run(0.3f);
        EXPECT_EQ(rt.objects().size(), objects) << name << ": the reserved carrier took it";
    }
    rt.loadScene("RunAfterScene");  // the idle carrier goes with its scene
    RunAfter::runAfter(&ownerA, [&] { ran.push_back("new scene"); }, 0.1f);
    run(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "new scene"}));
}
