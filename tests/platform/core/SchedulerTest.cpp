#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scheduler.h"

using namespace vx;

namespace {

// A scheduler on a clock of its own: no runtime, no scene objects; components are only owners.
// Times are exact in binary, so due times compare without rounding.
class SchedulerTest : public ::testing::Test {
protected:
    // One frame of `gameSeconds` (real time runs twice as fast: half-speed slow motion).
    void frame(double gameSeconds, const std::string& label = "") {
        ++time.frameCount;
        time.time += gameSeconds;
        time.unscaledTime += 2.0 * gameSeconds;
        now = label.empty() ? std::to_string(time.frameCount) : label;
        scheduler.runDueCalls();
        scheduler.resumeRoutines(false);
        now += "e";  // the end-of-frame turn
        scheduler.resumeRoutines(true);
        scheduler.sweepRoutines();
    }
    void frames(int n, double gameSeconds) {
        for (int i = 0; i < n; ++i) frame(gameSeconds);
    }

    TimeState time;
    Scheduler scheduler{time};
    Component a, b;
    std::vector<std::string> log;
    std::string now = "0";  // frame number of the turn running now, "e" added in the end-of-frame turn
};

TEST_F(SchedulerTest, DueCallsRunByTimeThenByRequestAndCancelOnlyTheirOwn) {
    scheduler.invoke(a, "late", 0.375f, 0.0f, [&] { log.push_back("late@" + now); });
    scheduler.invoke(a, "first", 0.125f, 0.0f, [&] { log.push_back("first@" + now); });
    scheduler.invoke(b, "first", 0.125f, 0.0f, [&] { log.push_back("b.first@" + now); });
    scheduler.invoke(a, "beat", 0.125f, 0.25f, [&] { log.push_back("beat@" + now); });
    scheduler.invoke(a, "chain", 0.125f, 0.0f, [&] {
        log.push_back("chain@" + now);
        // Due at once, but the calls of this turn were collected before it: it runs next frame.
        scheduler.invoke(a, "chained", 0.0f, 0.0f, [&] { log.push_back("chained@" + now); });
        scheduler.cancelInvoke(a, "late");
    });
    scheduler.cancelInvoke(b, "late");  // another owner's name: nothing of a's is touched
    EXPECT_TRUE(scheduler.isInvoking(a, "late"));
    frames(4, 0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "b.first@1", "beat@1", "chain@1", "chained@2", "beat@3"}));
    EXPECT_FALSE(scheduler.isInvoking(a, "late")) << "cancelled by a call";
    EXPECT_FALSE(scheduler.isInvoking(a, "first")) << "a one-shot call is gone once run";
    EXPECT_TRUE(scheduler.isInvoking(a, "beat"));
    scheduler.cancelInvokes(a);
    frames(4, 0.125);
    EXPECT_EQ(log.size(), 6u);
}

Routine afterGameSeconds(std::vector<std::string>* log, const std::string* now) {
    co_await waitSeconds(0.25f);
    log->push_back("game 0.25s@" + *now);
}
Routine afterRealSeconds(std::vector<std::string>* log, const std::string* now) {
    co_await waitRealSeconds(0.25f);
    log->push_back("real 0.25s@" + *now);
}
Routine nextThenEnd(std::vector<std::string>* log, const std::string* now) {
    co_await nextFrame();
    log->push_back("next@" + *now);
    co_await endOfFrame();
    log->push_back("end@" + *now);
    co_await endOfFrame();
    log->push_back("end again@" + *now);
}
Routine untilFlag(std::vector<std::string>* log, const std::string* now, const bool* flag) {
    co_await waitUntil([flag] { return *flag; });
    log->push_back("until@" + *now);
}

TEST_F(SchedulerTest, EachWaitResumesInItsTurn) {
    bool flag = true;  // true already: the condition is still first checked in the next frame
    scheduler.startRoutine(a, afterGameSeconds(&log, &now));
    scheduler.startRoutine(a, afterRealSeconds(&log, &now));
    scheduler.startRoutine(a, nextThenEnd(&log, &now));
    scheduler.startRoutine(a, untilFlag(&log, &now, &flag));
    frames(5, 0.0625);
    EXPECT_EQ(log, (std::vector<std::string>{"next@1", "until@1", "end@1e", "real 0.25s@2", "end again@2e",
                                             "game 0.25s@4"}));
    EXPECT_EQ(scheduler.routineCount(), 0u) << "finished routines are freed";
}

Routine forever(int* resumes) {
    for (;;) {
        co_await nextFrame();
        ++*resumes;
    }
}
Routine stopsItself(Scheduler* s, const Component* owner, int* resumes) {
    co_await nextFrame();
    ++*resumes;
    s->stopRoutines(*owner);  // its own frame stays until the turn is over
    co_await nextFrame();
    ++*resumes;
}

TEST_F(SchedulerTest, StoppingEndsOnlyTheRoutinesOfThatOwnerOrId) {
    int ra = 0, ra2 = 0, rb = 0, self = 0;
    const RoutineId first = scheduler.startRoutine(a, forever(&ra));
    scheduler.startRoutine(a, forever(&ra2));
    scheduler.startRoutine(b, forever(&rb));
    scheduler.startRoutine(b, stopsItself(&scheduler, &b, &self));
    scheduler.invoke(b, "call", 10.0f, 0.0f, [] {});
    frame(0.125);
    scheduler.stopRoutine(b, first);  // the id is a's: nothing stops
    scheduler.stopRoutine(a, first);
    frame(0.125);
    EXPECT_EQ(ra, 1);
    EXPECT_EQ(ra2, 2);
    EXPECT_EQ(rb, 1) << "stopped by the other routine of its owner";
    EXPECT_EQ(self, 1);
    scheduler.drop(a);
    frame(0.125);
    EXPECT_EQ(ra2, 2);
    EXPECT_EQ(scheduler.routineCount(), 0u);
    EXPECT_TRUE(scheduler.isInvoking(b, "call")) << "stopping routines keeps delayed calls";
    scheduler.drop(b);
    EXPECT_FALSE(scheduler.isInvoking(b, "call"));
}

TEST(RoutineFrameTest, AFreedFrameIsTakenByTheNextRoutineOfItsSize) {
    // Started through a pointer the optimiser cannot see through, as the scheduler's routines are:
    // clang otherwise keeps a routine that ends inside its caller on the caller's stack, and the
    // pool is never asked for a frame.
    Routine (*volatile start)(int*) = forever;
    int resumes = 0;
    Routine::Handle first = start(&resumes).release();
    void* const frame = first.address();
    first.destroy();
    Routine::Handle second = start(&resumes).release();
    EXPECT_EQ(second.address(), frame) << "a routine started every turn takes no new memory";
    second.destroy();
}

}  // namespace
