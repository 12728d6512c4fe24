/*
 * Feeds pointer input to the gesture service one frame at a time and checks which callbacks run
 * and in what order. The fixture keeps two logs, the names of the specific callbacks and the phase
 * seen by the general touch callback, and tests clear them to look at a single stretch of frames.
 * Each input helper makes one change and then ticks once, so the service never sees two changes in
 * one frame. Swipe speed follows from the pixels of the last frame divided by the frame time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/EventTouch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

// 0.78125 px in one such frame is 50 px/s with no rounding, which the rows lying exactly on the
// threshold depend on.
constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: speeds come out exact

// The gesture service in an empty scene, with every callback writing its name to a list.
class EventTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        touch = &EventTouch::share();
        listen(touch->eventSwipeLeft, "swipe left");
        listen(touch->eventSwipeRight, "swipe right");
        listen(touch->eventSwipeUp, "swipe up");
        listen(touch->eventSwipeDown, "swipe down");
        listen(touch->eventTap, "tap");
        listen(touch->eventTouchBegan, "began");
        listen(touch->eventTouchStationary, "stationary");
        listen(touch->eventTouchMoved, "moved");
        listen(touch->eventTouchEnded, "ended");
        listen(touch->eventTouchMultiTouchBegan, "multi began");
        listen(touch->eventTouchMultiTouchEnded, "multi ended");
        touch->eventTouch.add([this](EventTouch& t) { phases.push_back(t._phase); });
        // The service runs its first frame here, and what it reports is thrown away so that each
        // test starts with empty logs.
        rt.tick(kFrame);
        calls.clear();
        phases.clear();
    }

    void listen(EventTouchDelegate& e, std::string name) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs.
        e.add([this, name](EventTouch&) { calls.push_back(name); });
    }
    void press(vx::Vec2 p) {
        rt.input().pointerDown(p);
        rt.tick(kFrame);
    }
    void moveTo(vx::Vec2 p) {
        rt.input().pointerMove(p);
        rt.tick(kFrame);
    }
    void hold() { rt.tick(kFrame); }
    void release() {
        // Lifts the pointer where it already is, so the release adds no movement of its own.
        rt.input().pointerUp(rt.input().pointerPosition());
        rt.tick(kFrame);
    }
    // The calls of the release frame only.
    std::vector<std::string> releaseCalls() {
        calls.clear();
        release();
        return calls;
    }

    vx::Runtime rt;
    EventTouch* touch = nullptr;
    std::vector<std::string> calls;
    std::vector<EventTouch::TouchPhase> phases;
};

using Calls = std::vector<std::string>;

TEST_F(EventTouchTest, PressAndReleaseWithoutMovingIsATap) {
    press({100, 100});
    EXPECT_EQ(calls, Calls{"began"});
    // The gesture is reported before the end of the touch.
    EXPECT_EQ(releaseCalls(), (Calls{"tap", "ended"}));
}

struct LastStep {
    const char* what;
    vx::Vec2 step;  // pixels in the last frame (1/64 s) before the release
    Calls atRelease;
};

TEST_F(EventTouchTest, TheLastMovementBeforeTheReleaseDecidesTheSwipe) {
    // 50 px/s is 0.78125 px a frame: the sideways test takes it, the vertical one needs more.
    const LastStep rows[] = {
        {"quick flick right", {20.0f, 0.0f}, {"swipe right", "ended"}},
        {"quick flick left", {-20.0f, 3.0f}, {"swipe left", "ended"}},
        {"flick up", {2.0f, 30.0f}, {"swipe up", "ended"}},
        {"flick down", {0.0f, -30.0f}, {"swipe down", "ended"}},
        {"diagonal up-right counts as vertical", {20.0f, 20.0f}, {"swipe up", "ended"}},
        {"diagonal down-right counts as vertical", {20.0f, -20.0f}, {"swipe down", "ended"}},
        {"sideways at exactly 50 px/s", {0.78125f, 0.0f}, {"swipe right", "ended"}},
        {"upward at exactly 50 px/s", {0.0f, 0.78125f}, {"ended"}},
        {"slow drag", {0.5f, 0.0f}, {"ended"}},
    };
    for (const LastStep& row : rows) {
        SCOPED_TRACE(row.what);
        press({400, 300});
        moveTo({430, 310});
        // The first move of (30, 10) is 1920 px/s to the right and would be a swipe by itself. The
        // slow drag row, 0.5 px or 32 px/s, still expects only "ended", so that earlier speed must
        // not count.
        moveTo(vx::Vec2(430, 310) + row.step);
        EXPECT_EQ(releaseCalls(), row.atRelease);
        // A frame without a pointer separates this release from the next row's press.
        hold();
    }
}

TEST_F(EventTouchTest, AReleaseAfterThePointerStoppedIsNoSwipe) {
    press({400, 300});
    moveTo({440, 300});
    calls.clear();
    // The first still frame is a movement of zero against the position before the last movement.
    hold();
    EXPECT_EQ(calls, Calls{"moved"});
    EXPECT_EQ(touch->_deltaPos, vx::Vec3(0.0f));
    hold();
    EXPECT_EQ(touch->_phase, EventTouch::TouchPhase::Stationary);
    // Neither a swipe nor a tap: the press has moved, and then it stood still.
    EXPECT_EQ(releaseCalls(), Calls{"ended"});
}

TEST_F(EventTouchTest, MovementKeepsPositionsTimesAndPhases) {
    press({100, 100});
    EXPECT_EQ(touch->_phase, EventTouch::TouchPhase::Began);
    moveTo({110, 104});
    EXPECT_EQ(touch->_phase, EventTouch::TouchPhase::Moved);
    // The previous position is the press point, so the delta is (110, 104) - (100, 100).
    EXPECT_EQ(touch->_previousPos, vx::Vec3(100, 100, 0));
    EXPECT_EQ(touch->_currentPos, vx::Vec3(110, 104, 0));
    EXPECT_EQ(touch->_deltaPos, vx::Vec3(10, 4, 0));
    EXPECT_FLOAT_EQ(touch->_deltaTime, kFrame);
    release();
    EXPECT_EQ(touch->_phase, EventTouch::TouchPhase::Ended);
}

TEST_F(EventTouchTest, WithNoPointerTheTouchCallbackStillRunsEveryFrameAsCanceled) {
    hold();
    hold();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(phases, (std::vector<EventTouch::TouchPhase>{EventTouch::TouchPhase::Canceled,
                                                           EventTouch::TouchPhase::Canceled}));
}

TEST_F(EventTouchTest, TwoTouchesPauseSinglePointerHandlingUntilOneIsLifted) {
    press({100, 100});
    rt.input().setTouchCount(2);
    calls.clear();
    phases.clear();
    hold();
    hold();
    // Raised in each frame that two touches last, not just in the first.
    EXPECT_EQ(calls, (Calls{"multi began", "multi began"}));
    EXPECT_TRUE(phases.empty());
    rt.input().setTouchCount(1);
    hold();
    EXPECT_EQ(calls.back(), "multi ended");
    // The phase reads as it did after the press, since single-pointer handling was paused.
    EXPECT_EQ(touch->_phase, EventTouch::TouchPhase::Began);
    EXPECT_TRUE(phases.empty()) << "the frame the touches end does nothing else";
    rt.input().setTouchCount(-1);
}

TEST_F(EventTouchTest, QuittingEmptiesTheSingleTouchCallbacksAndRemovesTheService) {
    rt.sendApplicationQuit();
    EXPECT_TRUE(touch->eventTouch.empty());
    EXPECT_TRUE(touch->eventTap.empty());
    EXPECT_TRUE(touch->eventTouchEnded.empty());
    // Quitting leaves the listeners of the two multi-touch callbacks in place.
    EXPECT_FALSE(touch->eventTouchMultiTouchBegan.empty());
    EXPECT_FALSE(touch->eventTouchMultiTouchEnded.empty());
    // The service is gone after this tick, so touch is read only before it.
    rt.tick(kFrame);
    EXPECT_EQ(EventTouch::_instance, nullptr);
    EXPECT_EQ(vx::GameObject::find("EventTouchSingleTon"), nullptr);
}

}  // namespace
