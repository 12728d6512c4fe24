/*
 * Flies the ball at, past and short of the goal and checks what the detector decides, when it
 * decides and what is shown for it. launch() sets up the flight and announces the kick; the
 * listener added in SetUp stores each decision with its time, and the tests step the game and read
 * that list. The last test covers the target marker, first as plain geometry and then in the
 * scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/BallTarget.h"
#include "match/GoalDetermine.h"
#include "match/Pole.h"
#include "platform/render/MeshRenderer.h"
#include "tests/match/MatchStage.h"

using vx::Vec3;

namespace {

// One call of the finish event as the listener received it. A miss carries Area::None.
struct Decision {
    bool goal = false;
    Area area = Area::None;
    float at = 0.0f;  // game seconds after the kick
};

}  // namespace

// The ball is launched by hand (no gravity, a set velocity) and the kick is announced the way the
// shot controller does it, so the detector's rules meet real flight and real contacts.
class GoalDetermineTest : public MatchStageTest {
protected:
    void SetUp() override {
        load();
        // Parks the ball well in front of the goal line, which lies at z = 0, so that nothing is
        // over the line before a test launches it.
        placeBall(0.0f, -20.0f);
        _token = GoalDetermine::EventFinishShoot.add([this](bool goal, Area area) {
            decisions.push_back({goal, area, vx::Time::time() - _kickTime});
        });
    }
    // The event is static and its listener holds this fixture, so leaving it registered would let
    // a later decision write into a destroyed object.
    void TearDown() override { GoalDetermine::EventFinishShoot.remove(_token); }

    void launch(const Vec3& from, const Vec3& velocity, bool gravity = false) {
        ball().setUseGravity(gravity);
        ball().setPosition(from);
        ball().setVelocity(velocity);
        ball().setAngularVelocity(Vec3(0.0f));
        shoot().endShot();  // the controller's speed hold stays out of these flights
        // The listener subtracts this time, so it must be set before the kick is announced.
        _kickTime = vx::Time::time();
        // Announced last, so that listeners find the ball already at its start with its new
        // velocity.
        Shoot::EventShoot();
    }
    GoalDetermine& detector() const { return *GoalDetermine::share; }

    // Grows over all launches of a test; tests that launch in a loop clear it first.
    std::vector<Decision> decisions;

private:
    GoalEvent::Token _token = 0;
    float _kickTime = 0.0f;
};

TEST_F(GoalDetermineTest, AGoalIsCalledInTheFrameTheCentreIsFirstSeenOverTheLine) {
    struct Row {
        Vec3 from;
        Area area;
    };
    // Without gravity or sideways speed the ball crosses at the x and y it starts with, so each
    // start picks its zone. Two metres at 12 m/s take about 0.17 s, far less than the 60 frames
    // allowed.
    const std::vector<Row> rows = {
        {{0.0f, 1.0f, -2.0f}, Area::Normal},      {{0.0f, 2.2f, -2.0f}, Area::Top},
        {{-3.3f, 0.5f, -2.0f}, Area::Left},       {{3.3f, 0.5f, -2.0f}, Area::Right},
        {{-3.3f, 2.1f, -2.0f}, Area::CornerLeft}, {{3.3f, 2.1f, -2.0f}, Area::CornerRight},
    };
    for (const Row& r : rows) {
        decisions.clear();
        launch(r.from, {0.0f, 0.0f, 12.0f});
        bool sawOverTheLine = false;
        for (int i = 0; i < 60 && decisions.empty(); ++i) {
            rt.tick(kFrame);
            // Overwritten in each frame until a decision comes, so it ends up describing the
            // deciding frame.
            sawOverTheLine = detector().ballPosition().z >= 0.0f;
        }
        ASSERT_EQ(decisions.size(), 1u) << areaName(r.area);
        // The ball moves 12 / 60 = 0.2 m a frame. A centre less than 0.2 m past the line was
        // therefore still in front of it one frame earlier.
        EXPECT_TRUE(sawOverTheLine && detector().ballPosition().z < 12.0f * kFrame + 1e-3f)
            << "decided in the first frame past the line";
        EXPECT_TRUE(decisions[0].goal);
        EXPECT_EQ(decisions[0].area, r.area);
        placeBall(0.0f, -20.0f);
    }
}

TEST_F(GoalDetermineTest, MissesAreCalledAfterMoreThanASecondOnATimer) {
    struct Row {
        const char* what;
        Vec3 from, velocity;
        bool gravity;
    };
    // The first two balls pass the line after 0.1 s and stay beyond it. The last needs 3 s for its
    // 30 m, more than the 2.3 s watched, so its miss cannot come from crossing the line.
    const std::vector<Row> rows = {
        {"over the line wide of the post", {6.0f, 1.0f, -1.0f}, {0.0f, 0.0f, 10.0f}, false},
        {"over the crossbar", {0.0f, 3.0f, -1.0f}, {0.0f, 0.0f, 10.0f}, false},
        {"stopped in front of the goal", {0.0f, 0.11f, -6.0f}, Vec3(0.0f), true},
        {"rolling back toward the shooter", {0.0f, 1.0f, -6.0f}, {0.0f, 0.0f, -2.0f}, false},
        {"creeping toward the goal off-centre", {1.0f, 1.0f, -8.0f}, {0.0f, 0.0f, 0.5f}, false},
        {"fast and drifting out beyond 10 m", {11.0f, 1.0f, -30.0f}, {3.0f, 0.0f, 10.0f}, false},
    };
    for (const Row& r : rows) {
        decisions.clear();
        launch(r.from, r.velocity, r.gravity);
        // Together with the next wait this brackets the decision: none by 0.9 s, exactly one by
        // 2.3 s, and its own time must be above 1 s.
        seconds(0.9f);
        EXPECT_TRUE(decisions.empty()) << r.what << ": too early";
        seconds(1.4f);
        ASSERT_EQ(decisions.size(), 1u) << r.what;
        EXPECT_FALSE(decisions[0].goal) << r.what;
        EXPECT_EQ(decisions[0].area, Area::None) << r.what;
        EXPECT_GT(decisions[0].at, 1.0f) << r.what;
        placeBall(0.0f, -20.0f);
    }
}

TEST_F(GoalDetermineTest, TheWideTestKnowsFastFromSlow) {
    // The pairs sit on both sides of each step: below 0.3 gives 0, from 0.3 gives 4, from 2 gives
    // 10. A value on a step belongs to the higher band.
    const std::vector<std::pair<float, float>> thresholds = {{0.0f, 0.0f},  {0.29f, 0.0f}, {0.3f, 4.0f},
                                                             {1.99f, 4.0f}, {2.0f, 10.0f}, {900.0f, 10.0f}};
    for (auto [s2, d] : thresholds) EXPECT_EQ(GoalDetermine::wideThreshold(s2), d) << s2;
    // A fast ball out at 7 m and moving further out is not drifting wide.
    launch({7.0f, 1.0f, -25.0f}, {1.0f, 0.0f, 10.0f});
    // By now the ball is at x = 7.5, inside the fast limit of 10 but outside the 4 of the middle
    // band, so a wrong band would have started the drift time.
    seconds(0.5f);
    EXPECT_EQ(detector().wideDistance(), 10.0f);
    EXPECT_EQ(detector().timeDriftingWide(), 0.0f);
}

TEST_F(GoalDetermineTest, TimeBeyondTheLineAddsUpOverTheShot) {
    launch({6.0f, 1.0f, -0.5f}, {0.0f, 0.0f, 5.0f});
    seconds(0.6f);  // 0.5 s beyond the line
    // The velocity stays, so the ball needs 0.6 s to cover these 3 m and crosses again about 1.2 s
    // after the kick.
    ball().setPosition({6.0f, 1.0f, -3.0f});
    seconds(0.3f);  // back in front, still approaching
    EXPECT_TRUE(decisions.empty());
    EXPECT_GT(detector().timeBeyondLine(), 0.4f) << "not cleared in front of the line";
    seconds(1.0f);
    ASSERT_EQ(decisions.size(), 1u);
    // With 0.5 s already counted, the miss is due near 1.7 s. Had the time been cleared, it would
    // come near 2.2 s, after this limit.
    EXPECT_LT(decisions[0].at, 1.95f) << "the second stay beyond the line only had to finish the second";
}

TEST_F(GoalDetermineTest, AFrameTouchMakesTheGoalACornerGoalShownWhereTheBallTouched) {
    // Grazing the inside of the right post, then into the goal low.
    launch({3.58f, 0.4f, -3.0f}, {0.0f, 0.0f, 15.0f});
    for (int i = 0; i < 120 && decisions.empty(); ++i) rt.tick(kFrame);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_TRUE(decisions[0].goal);
    // The touch was on the right post, yet the decision says CornerLeft; the side really hit is
    // kept in poleArea().
    EXPECT_EQ(decisions[0].area, Area::CornerLeft) << "any goal off the frame";
    EXPECT_EQ(detector().poleArea(), Area::Right);
    const Vec3 icon = detector()._goalIcon->transform().position();
    EXPECT_EQ(icon, detector().poleContact());
    EXPECT_NEAR(icon.x, 3.66f, 0.05f) << "on the post's surface";
    EXPECT_TRUE(detector()._goalIcon->activeSelf());
    EXPECT_EQ(detector()._matCenter->mainTexture(), detector()._centerCritical);
}

TEST_F(GoalDetermineTest, TouchesCountOnlyForTheShotTheyHappenIn) {
    detector().hitPole(Area::Top, {0.0f, 2.5f, 0.0f});  // before any kick: not recorded
    EXPECT_EQ(detector().poleArea(), Area::None);
    // At 1 m/s the line is 2 s away, so this shot is still undecided when the next kick replaces
    // it.
    launch({0.0f, 1.0f, -2.0f}, {0.0f, 0.0f, 1.0f});
    detector().hitPole(Area::Top, {0.0f, 2.5f, 0.0f});
    EXPECT_EQ(detector().poleArea(), Area::Top);
    launch({0.0f, 1.0f, -2.0f}, {0.0f, 0.0f, 12.0f});  // the next kick clears it
    EXPECT_EQ(detector().poleArea(), Area::None);
    for (int i = 0; i < 30 && decisions.empty(); ++i) rt.tick(kFrame);
    ASSERT_EQ(decisions.size(), 1u);
    // A touch left over from the earlier shot would have made this a corner goal.
    EXPECT_EQ(decisions[0].area, Area::Normal);
}

TEST_F(GoalDetermineTest, TheFirstZoneBoxTestedWins) {
    // Make the left corner box reach into the top box.
    vx::Transform& corner = detector()._areaCornerLeft->transform();
    // Both boxes now share a centre, so that point lies in each of them and the order of the tests
    // alone decides the zone.
    corner.setPosition(detector()._areaTop->bounds().center);
    const Vec3 p = detector()._areaTop->bounds().center;
    // Without this overlap the Top result below would prove nothing about the order.
    ASSERT_TRUE(detector()._areaCornerLeft->bounds().contains(p));
    EXPECT_EQ(detector().areaOf(p), Area::Top);
    EXPECT_EQ(detector().areaOf({0.0f, 0.5f, 0.2f}), Area::Normal);
}

TEST_F(GoalDetermineTest, OneDecisionPerShotAndNoneAfterAReset) {
    launch({0.0f, 1.0f, -2.0f}, {0.0f, 0.0f, 12.0f});
    seconds(0.5f);
    ASSERT_EQ(decisions.size(), 1u);
    ball().setPosition({0.0f, 1.0f, -1.0f});  // crosses again in the same turn
    seconds(0.5f);
    // Well past the line and wide of the goal, where a shot still being watched would be called a
    // miss within the 2 s that follow.
    ball().setPosition({9.0f, 1.0f, 1.0f});
    seconds(2.0f);
    EXPECT_EQ(decisions.size(), 1u);

    launch({6.0f, 1.0f, -1.0f}, {0.0f, 0.0f, 10.0f});
    // The ball crosses after 0.1 s, so about 0.4 s beyond the line have been counted when the
    // reset comes, too little for a miss.
    seconds(0.5f);
    detector().reset();  // a turn reset while watching ends it silently
    seconds(2.0f);
    // The list was not cleared, so the one entry is still the goal of the first shot.
    EXPECT_EQ(decisions.size(), 1u);
}

TEST_F(GoalDetermineTest, TheGoalIconAndTheZonesFlashAndFade) {
    launch({0.0f, 1.0f, -1.0f}, {0.0f, 0.0f, 12.0f});
    // The metre to the line takes about 0.08 s, so the goal is roughly 0.1 s old when the icon and
    // the zones are first checked.
    seconds(0.2f);
    ASSERT_EQ(decisions.size(), 1u);
    GoalDetermine& d = detector();
    EXPECT_EQ(d._matCenter->mainTexture(), d._centerNormal) << "a Normal goal";
    vx::Material& tint = *d._goalIcon->getComponent<vx::MeshRenderer>()->material();
    vx::Material& flash = *d._effectTop->material();
    // Compares addresses, not looks: the later colour checks read this one material on behalf of
    // the side zones too.
    ASSERT_EQ(d._effectLeft->material(), &flash) << "the sides share one highlight material";
    EXPECT_TRUE(d._goalIcon->activeSelf());
    EXPECT_GT(d._goalIcon->transform().localScale().x, 0.6f);
    for (vx::MeshRenderer* r : {d._effectTop, d._effectLeft, d._effectRight, d._effectCornerLeft, d._effectCornerRight})
        EXPECT_TRUE(r->enabled());
    EXPECT_NEAR(flash.getColor("_TintColor").a, 50.0f / 255.0f, 1e-6f) << "held for half a second";
    seconds(0.4f);  // 0.6 s after the goal: the icon has faded in and is fading out
    EXPECT_LT(tint.getColor("_TintColor").a, 1.0f);
    EXPECT_GT(tint.getColor("_TintColor").a, 0.5f);
    seconds(0.5f);  // 1.1 s: the icon is gone, the zones are fading
    EXPECT_FALSE(d._goalIcon->activeSelf());
    EXPECT_LT(flash.getColor("_TintColor").a, 50.0f / 255.0f);
    seconds(1.0f);  // 2.1 s: the highlights are off
    // The renderers must be switched off as well, not just faded to nothing.
    for (vx::MeshRenderer* r : {d._effectTop, d._effectLeft, d._effectRight, d._effectCornerLeft, d._effectCornerRight})
        EXPECT_FALSE(r->enabled());
    EXPECT_NEAR(flash.getColor("_TintColor").a, 0.0f, 1e-6f);
}

TEST_F(GoalDetermineTest, TheTargetMarkerPredictsTheCrossingWithinItsClamps) {
    // A point of the goal plane and its normal: the plane z = 0, facing along the flight.
    const Vec3 q(0.0f), n(0.0f, 0.0f, 1.0f);
    struct Row {
        Vec3 p, v, expected;
    };
    // The marker is where the straight path meets the plane, with x held to -5..5 and y to 0..3.
    // In the third row the ball needs 1 s, reaching x = -10 and y = 1 + 5 = 6, which become -5 and
    // 3. Flying away gives a negative time but still a point on the plane. A parallel path never
    // meets it, so the ball's own x and y are used, and a nearly still ball gives the plane's
    // point q.
    const std::vector<Row> rows = {
        {{1.0f, 1.0f, -10.0f}, {0.0f, 0.0f, 20.0f}, {1.0f, 1.0f, 0.0f}},     // straight on
        {{0.0f, 1.0f, -10.0f}, {10.0f, 0.0f, 10.0f}, {5.0f, 1.0f, 0.0f}},    // 10 m wide: x clamped
        {{0.0f, 1.0f, -10.0f}, {-10.0f, 5.0f, 10.0f}, {-5.0f, 3.0f, 0.0f}},  // high and wide left
        {{0.0f, 1.0f, -10.0f}, {0.0f, -5.0f, 10.0f}, {0.0f, 0.0f, 0.0f}},    // into the grass: y clamped
        {{2.0f, 1.0f, -10.0f}, {0.0f, 0.0f, -5.0f}, {2.0f, 1.0f, 0.0f}},     // going away: behind it
        {{2.0f, 1.5f, -10.0f}, {3.0f, 0.0f, 0.0f}, {2.0f, 1.5f, 0.0f}},      // parallel to the plane
        {{2.0f, 1.5f, -10.0f}, {0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 0.0f}},     // nearly still
    };
    for (const Row& r : rows) {
        const Vec3 m = BallTarget::markerPoint(r.p, r.v, q, n);
        EXPECT_NEAR(glm::length(m - r.expected), 0.0f, 1e-4f) << r.v.x << " " << r.v.y << " " << r.v.z;
    }
    // In the scene the marker follows the flight every physics step, and stays put after the decision.
    BallTarget& target = *BallTarget::share;
    launch({0.0f, 1.0f, -10.0f}, {2.0f, 0.5f, 10.0f});
    rt.tick(kFrame);
    const Vec3 marker = target._ballTarget->transform().position();
    // Ten metres at 10 m/s take 1 s, in which the ball moves 2 m sideways. The prediction is
    // therefore x = 2 from the first frame on.
    EXPECT_NEAR(marker.x, 2.0f, 0.05f);
    EXPECT_NEAR(marker.z, 0.0f, 1e-4f);
    EXPECT_EQ(target._ballTargetPrevious->transform().position(), target._previousPos);
    // Long enough for the crossing at about 1 s and the decision, which ends the marker's updates.
    seconds(1.5f);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_FALSE(target._isShoot);
    const Vec3 still = target._ballTarget->transform().position();
    seconds(0.3f);
    EXPECT_EQ(target._ballTarget->transform().position(), still);
}
