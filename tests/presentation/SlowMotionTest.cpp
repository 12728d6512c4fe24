/*
 * Drives the slow motion through its whole cycle: a shot is counted and perhaps chosen, a ball
 * near the goal centre then starts the effect, and time or a reset ends it. Tests set the counter
 * and call the shot handler themselves, hold the ball at a chosen distance and tick real frames.
 * The recorded start and end news, the time scale and the game clock show the outcome. A shot must
 * be chosen before the ball's distance matters, and a reset separates one turn from the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/SlowMotion.h"
#include "tests/match/MatchStage.h"

// The practice scene with the ball held still wherever a test puts it; the per-shot choice is made
// by hand so that nothing else in the scene reacts to a kick.
class SlowMotionTest : public MatchStageTest {
protected:
    void SetUp() override {
        load("Practice");
        placeBall(0.0f, -20.0f);
        ball().setUseGravity(false);
        // News raised inside a tick is stamped before framesTicked goes up, so it carries the
        // number of frames completed earlier. Both stamps of a pair are offset alike, and their
        // difference stays exact.
        _token = SlowMotion::EventSlowMotion.add([this](bool on) {
            news.push_back(on);
            newsAt.push_back(framesTicked);
        });
    }
    void TearDown() override { SlowMotion::EventSlowMotion.remove(_token); }

    SlowMotion& slow() const { return *SlowMotion::share; }
    void holdBall(float z) {
        ball().setPosition({0.0f, 1.0f, z});
        ball().setVelocity(vx::Vec3(0.0f));
        ball().setAngularVelocity(vx::Vec3(0.0f));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.tick(kFrame);
            ++framesTicked;
        }
    }
    // Ticks real frames until the news comes (or a limit); false when it did not.
    bool until(bool on, int limit) {
        // Only news that arrives after this call counts, so an earlier start or end of the same
        // kind cannot satisfy the wait.
        const std::size_t before = news.size();
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (news.size() > before && news.back() == on) return true;
        }
        return false;
    }

    std::vector<bool> news;   // the start (true) and end (false) news in order
    std::vector<int> newsAt;  // the real frame of each
    int framesTicked = 0;

private:
    vx::Event<bool>::Token _token = 0;
};

TEST_F(SlowMotionTest, TheChoiceByModeAndPeriodCountsEveryShot) {
    struct Row {
        std::string mode;
        int afterCount;
        std::vector<int> chosen;  // of shots 1..8
        int countAfter8;
    };
    // In mode Sometimes the counter returns to 0 at each chosen shot. With a period of 3, shots 3
    // and 6 are chosen and shots 7 and 8 leave the counter at 2; with 4, shot 8 is chosen and
    // leaves 0. Periods of 1 and 0 both choose every shot.
    const std::vector<Row> rows = {
        {"Sometimes", 4, {4, 8}, 0},
        {"Sometimes", 3, {3, 6}, 2},
        {"Sometimes", 1, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"Sometimes", 0, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"Always", 4, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"Never", 4, {}, 0},
        {"sometimes", 4, {}, 0},  // the mode's spelling counts
    };
    for (const Row& r : rows) {
        slow()._mode = r.mode;
        slow()._slowMotionAfterCount = r.afterCount;
        slow()._count = 0;
        std::vector<int> chosen;
        for (int shot = 1; shot <= 8; ++shot) {
            slow().eventShootStart();
            if (slow()._slowMotion) chosen.push_back(shot);
        }
        EXPECT_EQ(chosen, r.chosen) << r.mode << " " << r.afterCount;
        EXPECT_EQ(slow()._count, r.countAfter8) << r.mode << " " << r.afterCount;
    }
}

TEST_F(SlowMotionTest, EveryKickOfEitherSideIsCounted) {
    slow()._count = 0;
    // Raising the event, instead of calling the handler, shows that the component is subscribed to
    // kicks.
    Shoot::EventShoot();
    Shoot::EventShoot();
    EXPECT_EQ(slow()._count, 2);
}

TEST_F(SlowMotionTest, ACreatedSlowMotionStandsAtTheGoalCentreInModeSometimes) {
    rt.beginBuild();
    vx::GameObject& go = vx::GameObject::create("Another Slow Motion");
    go.transform().setPosition({4.0f, 1.0f, -3.0f});
    SlowMotion& other = go.addComponent<SlowMotion>();
    other._mode = "Always";
    rt.endBuild();
    // By the end of the build the newcomer has replaced the scene's instance as the shared one,
    // and the mode and position given to it above have been overwritten.
    EXPECT_EQ(SlowMotion::share, &other);
    EXPECT_EQ(other._mode, "Sometimes");
    EXPECT_EQ(go.transform().position(), vx::Vec3(0.0f));
}

TEST_F(SlowMotionTest, AChosenShotSlowsForSixRealSecondsOnceOnly) {
    slow()._count = 3;
    holdBall(-10.0f);
    slow().eventShootStart();  // the 4th shot
    ASSERT_TRUE(slow()._slowMotion);
    frames(60);
    EXPECT_TRUE(news.empty()) << "10 m from the goal centre";
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);

    // Held 1 m up and 2.5 m out, the ball is about 2.7 m from the goal centre, which is within
    // range.
    holdBall(-2.5f);
    ASSERT_TRUE(until(true, 30));
    EXPECT_EQ(vx::Time::timeScale(), 0.1f);
    const float gameStart = vx::Time::time();
    ASSERT_TRUE(until(false, 600));
    // The effect is timed in real seconds: 6 s are about 360 frames, during which the game clock
    // at scale 0.1 advances only 0.6 s.
    const float realSeconds = static_cast<float>(newsAt[1] - newsAt[0]) * kFrame;
    EXPECT_NEAR(realSeconds, 6.0f, 0.1f);
    EXPECT_NEAR(vx::Time::time() - gameStart, 0.6f, 0.02f);
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);

    // Out of range and back in: the same shot never slows again.
    holdBall(-10.0f);
    frames(30);
    holdBall(-2.5f);
    frames(120);
    EXPECT_EQ(news, (std::vector<bool>{true, false}));
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);

    // The next turn's reset and the 5th shot, not chosen, even within range.
    slow().reset();
    slow().eventShootStart();
    EXPECT_FALSE(slow()._slowMotion);
    frames(120);
    EXPECT_EQ(news.size(), 2u);
}

TEST_F(SlowMotionTest, AChosenShotThatStaysOutOfRangeGetsNoneAndTheChoiceIsNotCarriedOver) {
    slow()._count = 3;
    holdBall(-10.0f);
    slow().eventShootStart();
    frames(120);
    // The chosen shot is used up here. The next one is only the first of a new count, so a ball
    // within range starts nothing.
    slow().reset();
    slow().eventShootStart();
    holdBall(-2.5f);
    frames(120);
    EXPECT_TRUE(news.empty());
}

TEST_F(SlowMotionTest, ATimeScaleSetElsewhereLastsOneStepPauseHoldsAndUnpauseResumes) {
    vx::Time::setTimeScale(0.5f);
    frames(3);  // 25 ms of game time: at least one physics step
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);

    slow()._count = 3;
    slow().eventShootStart();
    holdBall(-2.5f);
    ASSERT_TRUE(until(true, 30));
    // Pausing must not end the effect: the scale drops to 0, then returns to 0.1 and not to 1, and
    // no end news is sent. The 60 frames after it are one real second, well inside the six.
    slow().pause();
    const float paused = vx::Time::time();
    frames(120);
    EXPECT_EQ(vx::Time::timeScale(), 0.0f);
    EXPECT_EQ(vx::Time::time(), paused) << "the game clock stands";
    slow().unPause();
    EXPECT_EQ(vx::Time::timeScale(), 0.1f);
    frames(60);
    EXPECT_EQ(vx::Time::timeScale(), 0.1f) << "slow motion runs on";
    EXPECT_EQ(news, std::vector<bool>{true});
}

TEST_F(SlowMotionTest, AResetDuringSlowMotionEndsIt) {
    slow()._count = 3;
    slow().eventShootStart();
    holdBall(-2.5f);
    ASSERT_TRUE(until(true, 30));
    // The end news and the normal scale come from the reset itself, with no tick in between.
    slow().reset();
    EXPECT_EQ(vx::Time::timeScale(), 1.0f);
    EXPECT_EQ(news, (std::vector<bool>{true, false}));
    EXPECT_FALSE(slow()._slowMotionActive);
}
