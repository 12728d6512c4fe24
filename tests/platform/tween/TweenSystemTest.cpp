/*
 * Drives tweens through a Runtime whose frame times the tests choose, so each expected value can
 * be worked out from the number of ticks and the frame length. A tween is started through Tweens,
 * advanced by rt.tick, and then judged by what it wrote to its target, by its completion callback
 * and by its Tween handle. The tests cover timing, delays, loops, killing, time scale, default
 * eases and chained tweens. They also cover what happens when the target, the linked component or
 * the whole runtime goes away first. Callbacks capture locals by reference, so those locals must
 * outlive the ticks that may call them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace vx;

namespace {

class TweenSystemTest : public ::testing::Test {
protected:
    void ticks(int n, float dt) {
        for (int i = 0; i < n; ++i) rt.tick(dt);
    }
    // Counts the tweens the system still holds, which shows that finished ones are dropped and not
    // merely reported inactive by their handles.
    std::size_t active() { return rt.system<TweenSystem>().activeCount(); }

    // Must stay above go: members are initialised in declaration order, so the runtime exists
    // before the target is created.
    Runtime rt;
    GameObject& go = GameObject::create("Target");
};

TEST_F(TweenSystemTest, MoveReachesItsTargetExactlyAtTheDurationAndCompletesOnce) {
    // 0.25 is exact in binary and the other three are not, so their sums can miss 1 s by a
    // rounding error. The tween must still complete on frame 4, 60, 10 or 30, neither one early
    // nor one late.
    for (const float dt : {0.25f, 1.0f / 60.0f, 0.1f, 1.0f / 30.0f}) {
        const int frames = static_cast<int>(std::lround(1.0f / dt));
        // The previous pass left the target at its end point, so the start is set again.
        go.transform().setPosition({1, 2, 3});
        int completed = 0;
        Tween t = Tweens::move(go.transform(), {5, 2, -1}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
        ticks(frames - 1, dt);
        EXPECT_TRUE(t.isActive()) << dt;
        EXPECT_EQ(completed, 0) << dt;
        // One frame short of the end, x is 1 + 4 * (1 - dt), which is 5 - 4 * dt: 4.0 for a frame
        // of 0.25 s.
        EXPECT_NEAR(go.transform().position().x, 5.0f - 4.0f * dt, 1e-4f) << dt;
        rt.tick(dt);
        EXPECT_EQ(go.transform().position(), Vec3(5, 2, -1)) << dt;
        EXPECT_EQ(completed, 1) << dt;
        EXPECT_FALSE(t.isActive()) << dt;
        ticks(3, dt);
        EXPECT_EQ(completed, 1) << dt;
        EXPECT_EQ(active(), 0u) << dt;
    }
}

TEST_F(TweenSystemTest, DelayHoldsTheStartAndItsRemainderCountsTowardTheRun) {
    std::vector<float> seen;
    Tweens::value(0, 1, 1.0f, [&](float v) { seen.push_back(v); }).setDelay(0.6f).setEase(Ease::Linear);
    // 0.5 s lies inside the 0.6 s delay, so the setter is not called at all, not even with the
    // start value.
    ticks(2, 0.25f);
    EXPECT_TRUE(seen.empty());
    ticks(4, 0.25f);  // 1.5 s: 0.6 s of delay, then 0.15, 0.4, 0.65, 0.9 s of the run
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 0.15f, 1e-5f);
    EXPECT_NEAR(seen[3], 0.9f, 1e-5f);
    rt.tick(0.1f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(active(), 0u);
}

TEST_F(TweenSystemTest, LoopsRestartOrGoBackAndForthBeforeCompleting) {
    struct Case {
        LoopType type;
        int passes;
        std::vector<float> expected;  // sampled every 0.5 s of a 1 s linear run from 0 to 1
    };
    // The pass boundary tells the types apart: at 1.0 s a restarting run already shows the 0 of
    // its next pass, while a yoyo shows the 1 it turns back from. Only the very end of a
    // restarting run shows 1. Two yoyo passes end at 0, three at 1.
    const Case cases[] = {
        {LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        std::vector<float> seen;
        int completed = 0;
        Tweens::value(0, 1, 1.0f, [&](float v) { seen.push_back(v); })
            .setEase(Ease::Linear)
            .setLoops(c.passes, c.type)
            .onComplete([&] { ++completed; });
        // Two frames per expected sample, plus two more: a tween that kept writing after its last
        // pass would add a sample and fail the comparison.
        ticks(2 * static_cast<int>(c.expected.size()) + 2, 0.25f);
        std::vector<float> everyOther;
        // The setter runs every 0.25 s, so index 1 is 0.5 s, index 3 is 1.0 s and so on.
        for (std::size_t i = 1; i < seen.size(); i += 2) everyOther.push_back(seen[i]);
        EXPECT_EQ(everyOther, c.expected) << c.passes;
        EXPECT_EQ(completed, 1) << c.passes;
    }
}

TEST_F(TweenSystemTest, EndlessLoopsRunUntilKilled) {
    int completed = 0;
    Tween t =
        Tweens::scale(go.transform(), {2, 2, 2}, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completed; });
    // 10 s is twenty passes of 0.5 s, and none of them may count as a completion.
    ticks(100, 0.1f);
    EXPECT_TRUE(t.isActive());
    t.kill();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenSystemTest, KillStopsWhereItIsAndOnlyKillWithCompleteRunsTheCompletion) {
    int completed = 0;
    Tween t = Tweens::move(go.transform(), {4, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
    ticks(2, 0.25f);
    t.kill();
    ticks(4, 0.25f);
    // Killed after 0.5 s of a linear 1 s move to x = 4, the target stays at 2 through the four
    // later frames.
    EXPECT_EQ(go.transform().position(), Vec3(2, 0, 0));
    EXPECT_EQ(completed, 0);
    t.kill(true);  // finished already: nothing happens
    EXPECT_EQ(go.transform().position(), Vec3(2, 0, 0));
    EXPECT_EQ(completed, 0);

    Tween u = Tweens::move(go.transform(), {0, 0, 8}, 1.0f).onComplete([&] { ++completed; });
    rt.tick(0.25f);
    // After a quarter of the run, killing with completion jumps straight to the end value and then
    // counts as completed. The repeat below must not run the callback again.
    u.kill(true);
    EXPECT_EQ(go.transform().position(), Vec3(0, 0, 8));
    EXPECT_EQ(completed, 1);
    u.kill(true);
    Tween().kill(true);  // an empty handle too
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenSystemTest, SlowMotionStretchesGameTimeTweensButNotRealTimeOnes) {
    float game = 0, real = 0;
    Tweens::value(0, 1, 1.0f, [&](float v) { game = v; }).setEase(Ease::Linear);
    Tween r = Tweens::value(0, 1, 1.0f, [&](float v) { real = v; }).setEase(Ease::Linear).setIgnoreTimeScale();
    Time::setTimeScale(0.1f);
    // One second of real time finishes the tween that ignores the scale, while the other has
    // advanced 4 * 0.25 * 0.1 = 0.1 s.
    ticks(4, 0.25f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_FALSE(r.isActive());
    EXPECT_NEAR(game, 0.1f, 1e-5f);
    Time::setTimeScale(0.0f);
    ticks(4, 0.25f);
    EXPECT_NEAR(game, 0.1f, 1e-5f);  // a stopped game holds its tweens
    Time::setTimeScale(0.1f);
    // Each frame now adds 0.025 s: 0.1 + 35 * 0.025 = 0.975, still short of the end, and the 36th
    // frame reaches 1.
    ticks(35, 0.25f);
    EXPECT_LT(game, 1.0f);
    ticks(1, 0.25f);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenSystemTest, StartValuesAreReadWhenTheDelayEnds) {
    go.transform().setLocalScale({0.6f, 0.6f, 1});
    Tweens::scale(go.transform(), {0.9f, 0.9f, 1}, 1.0f).setDelay(0.5f).setEase(Ease::Linear);
    rt.tick(0.25f);
    go.transform().setLocalScale({0.4f, 0.4f, 1});  // changed during the delay
    ticks(3, 0.25f);
    // One second has passed, half of it delay, so the run is at 0.5: 0.4 + 0.5 * (0.9 - 0.4) =
    // 0.65. A start value read at creation would give 0.75 instead.
    EXPECT_NEAR(go.transform().localScale().x, 0.4f + 0.5f * 0.5f, 1e-5f);
}

TEST_F(TweenSystemTest, WithoutAnEaseScaleTweensEaseOutExponentiallyAndOthersQuadratically) {
    float value = 0;
    Tweens::value(0, 1, 1.0f, [&](float v) { value = v; });
    Tweens::scale(go.transform(), {2, 2, 2}, 1.0f);
    Tweens::moveLocal(go.transform(), {0, 0, 1}, 1.0f);
    // Halfway through, the two curves differ clearly: about 0.75 for the quadratic and 0.97 for
    // the exponential. Scale runs from 1 to 2, hence the added 1 in its check.
    ticks(2, 0.25f);
    EXPECT_NEAR(value, evaluate(Ease::OutQuad, 0.5f), 1e-6f);
    EXPECT_NEAR(go.transform().localScale().x, 1.0f + evaluate(Ease::OutExpo, 0.5f), 1e-6f);
    EXPECT_NEAR(go.transform().localPosition().z, evaluate(Ease::OutQuad, 0.5f), 1e-6f);
}

TEST_F(TweenSystemTest, RotateAndColourReachTheirTargets) {
    Tweens::rotate(go.transform(), angleAxis(90, {0, 1, 0}), 1.0f).setEase(Ease::Linear);
    Vec4 colour(0, 0, 0, 0);
    // The tween reaches the colour through a getter and a setter, so it needs no component. Its
    // 0.2 s are over after two ticks while the rotation goes on.
    Tweens::color([&] { return colour; }, [&](const Vec4& c) { colour = c; }, {1, 1, 1, 1}, 0.2f);
    ticks(2, 0.1f);
    EXPECT_EQ(colour, Vec4(1, 1, 1, 1));
    ticks(3, 0.1f);
    // Five ticks in, half of the 90 degree turn about y is done, so forward lies midway between z
    // and x.
    EXPECT_NEAR(angleBetween(go.transform().forward(), {0, 0, 1}), 45.0f, 1e-3f);
    ticks(5, 0.1f);
    EXPECT_NEAR(angleBetween(go.transform().forward(), {1, 0, 0}), 0.0f, 1e-3f);
}

// The flash of the goal icon: brighten with a cubic ease-in, then the completion fades it out.
TEST_F(TweenSystemTest, ACompletionMayStartTheNextTweenWhichRunsFromTheNextFrame) {
    std::vector<float> alpha;
    auto record = [&](float v) { alpha.push_back(v); };
    Tweens::value(0.5f, 1, 0.5f, record).setEase(Ease::InCubic).onComplete([&] {
        Tweens::value(1, 0, 0.5f, record).setEase(Ease::OutCubic);
    });
    ticks(5, 0.25f);
    // Frames 1 and 2 belong to the first tween, 3 and 4 to the second, and the fifth writes
    // nothing. A second tween that also wrote in the frame of the completion would make five
    // entries.
    ASSERT_EQ(alpha.size(), 4u);
    EXPECT_NEAR(alpha[0], 0.5625f, 1e-6f);
    EXPECT_EQ(alpha[1], 1.0f);
    EXPECT_NEAR(alpha[2], 0.125f, 1e-6f);
    EXPECT_EQ(alpha[3], 0.0f);
}

// Started by a component during a frame: it ends one duration of game time after that frame.
struct Starter : Component {
    Tween tween;
    void update() override {
        // The frame count limits the start to the first frame; the handle alone would let the move
        // start again once it had finished.
        if (!tween.isActive() && Time::frameCount() == 1) tween = Tweens::move(transform(), {1, 0, 0}, 1.0f);
    }
};

TEST_F(TweenSystemTest, ATweenStartedDuringAFrameTakesItsFirstStepInTheNext) {
    auto& s = GameObject::create("Starter").addComponent<Starter>();
    rt.tick(0.25f);
    EXPECT_TRUE(s.tween.isActive());
    EXPECT_EQ(s.transform().position(), Vec3(0.0f));
    // The starting frame contributed no time, so these three bring the run to 0.75 s and the tick
    // after them ends it.
    ticks(3, 0.25f);
    EXPECT_TRUE(s.tween.isActive());
    rt.tick(0.25f);
    EXPECT_FALSE(s.tween.isActive());
    EXPECT_EQ(s.transform().position(), Vec3(1, 0, 0));
}

struct SelfDestroyer : Component {
    void lateUpdate() override { GameObject::destroy(gameObject()); }
};

struct Sprite : Component {
    Vec4 colour{0, 0, 0, 1};
};

TEST_F(TweenSystemTest, DestroyedTargetsEndTheirTweensSilently) {
    int completed = 0;
    // Destroyed in an earlier hook of the frame, and after the tweens ran (freed before the next step).
    Tween before = Tweens::move(go.transform(), {1, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    GameObject& late = GameObject::create("Late");
    Tween after = Tweens::move(late.transform(), {1, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    // A value tween whose setter touches a component, linked to it.
    GameObject& holder = GameObject::create("Holder");
    auto& sprite = holder.addComponent<Sprite>();
    int writes = 0;
    // The setter holds a plain reference to the sprite, and the tween cannot tell that from the
    // function. The link ends the tween with the component, before a write could reach a destroyed
    // one.
    Tween fade = Tweens::value(1, 0, 1.0f, [&sprite, &writes](float v) {
                     sprite.colour.a = v;
                     ++writes;
                 }).linkTo(sprite);
    rt.tick(0.25f);
    EXPECT_EQ(writes, 1);
    GameObject::destroy(go);
    late.addComponent<SelfDestroyer>();
    GameObject::destroy(sprite);
    // Two seconds, twice the duration, so a tween that survived its target would complete and be
    // counted.
    ticks(8, 0.25f);
    EXPECT_FALSE(before.isActive());
    EXPECT_FALSE(after.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(completed, 0);
    before.kill(true);
    after.kill(true);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(active(), 0u);
}

// Uses no fixture, because the fixture's own runtime would still be alive when the inner one is
// gone.
TEST(TweenHandleTest, AHandleOutlivingTheRuntimeDoesNothing) {
    Tween t;
    {
        Runtime rt;
        t = Tweens::move(GameObject::create("A").transform(), {1, 0, 0}, 1.0f);
        rt.tick(0.25f);
        EXPECT_TRUE(t.isActive());
    }
    EXPECT_FALSE(t.isActive());
    t.kill(true);
}

// Projects p onto the line and clamps to the ends. For p (5, 4, 0) and a segment from the origin
// to (2, 0, 0), t is 10 / 4, clamped to 1, so the distance is measured to the end point and is 5.
// A segment of no length falls back to a, which avoids dividing by zero.
float distanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The camera's intro flight: a 6 s in-out quadratic flight through three points, turning as it goes.
TEST_F(TweenSystemTest, APathPassesThroughItsMiddlePointOnACurveAndEndsTurned) {
    const Vec3 p0(0, 1.5f, -60), p2(2, 1.7f, -25);
    const Vec3 p1((p0.x + p2.x) / 2, 6, (p0.z + p2.z) / 2);
    const Quat endRotation = quatFromEuler({6, 10, 0});
    go.transform().setPosition(p0);
    int completed = 0;
    Tween t = Tweens::path(go.transform(), {p0, p1, p2}, endRotation, 6.0f).setEase(Ease::InOutQuad).onComplete([&] {
        ++completed;
    });
    float nearest = 1e9f;
    float sharpestTurn = 0;
    Vec3 previous = p0, previousStep(0.0f);
    for (int frame = 1; frame <= 360; ++frame) {
        rt.tick(1.0f / 60.0f);
        const Vec3 p = go.transform().position();
        const Vec3 step = p - previous;
        // Measured against the stretch between two frames, because near the middle the target
        // covers about 0.2 m a frame and the sampled positions alone could miss the point by more
        // than the 0.01 allowed.
        nearest = std::min(nearest, distanceToSegment(p1, previous, p));
        // A step of almost no length has no usable direction. This skips the first frame, whose
        // previous step is zero, and any nearly still ones at the slow ends.
        if (glm::length(step) > 1e-4f && glm::length(previousStep) > 1e-4f)
            sharpestTurn = std::max(sharpestTurn, angleBetween(previousStep, step));
        previousStep = step;
        previous = p;
        if (frame == 1) {
            EXPECT_GT(glm::length(step), 0.0f);  // the repeated first point costs no time
        }
    }
    EXPECT_LT(nearest, 0.01f);      // between two frames it passes within a centimetre of the middle point
    EXPECT_LT(sharpestTurn, 3.0f);  // no corner at the middle point
    EXPECT_NEAR(glm::length(go.transform().position() - p2), 0.0f, 1e-4f);
    EXPECT_NEAR(angleBetween(go.transform().forward(), endRotation * Vec3(0, 0, 1)), 0.0f, 1e-2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());
}

}  // namespace
