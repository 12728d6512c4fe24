#include "opponents/GoalKeeper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/keeper/KeeperControllers.h"
#include "match/BallTarget.h"
#include "match/GoalDetermine.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeperClone.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperRootMotion.h"
#include "opponents/Wall.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/StageScene.h"

using vx::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The duel's stage with its real keeper, clone, ball, goal and target marker; the wall stands aside.
class GoalKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.setScreenSize(1280, 720);
        vx::Random::seed(3);
        content::registerScenes();
        ASSERT_TRUE(rt.loadScene(registerStageScene()));
        rt.tick(kFrame);
        if (Wall::share) Wall::share->IsWall(false);
        // The keeper's own body at full timing: no level's state machines, no sideways fly or step.
        vx::GameObject& go = keeper().gameObject();
        if (auto* fly = go.getComponent<GoalKeeperHorizontalFly>()) fly->setEnabled(false);
        if (auto* step = go.getComponent<GoalKeeperRootMotion>()) step->setEnabled(false);
        animator().setController(content::makeKeeperController());
        keeper()._animatorSave->setController(content::makeCloneController());
        keeper()._delayFactor = 1.0f;
        _hits = GoalKeeper::EventBallHitGK.add([this] { ++hits; });
    }
    void TearDown() override { GoalKeeper::EventBallHitGK.remove(_hits); }

    GoalKeeper& keeper() const { return *GoalKeeper::share; }
    vx::Animator& animator() const { return *keeper()._animator; }
    vx::Rigidbody& ball() const { return *Shoot::share->_ball; }
    vx::Transform& target() const { return *keeper()._ballTarget; }
    vx::Vec3 keeperPosition() const { return keeper().transform().position(); }

    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) rt.tick(kFrame);
    }
    // A new turn from (x, z): the ball placed, the keeper reset onto its line.
    void turnFrom(float x, float z) {
        Shoot::share->reset(x, z);
        GoalDetermine::share->reset();
        keeper().reset();
        seconds(0.3f);
    }
    // The ball flies from where it lies, slowed by its drag and gravity, to the point (x, y) of the
    // goal plane at `speed` m/s across the ground, and the kick is announced.
    void kickAt(float x, float y, float speed) {
        const Vec3 from = Shoot::share->transform().position();
        const Vec3 to{x, y, 0.0f};
        Vec3 flat = to - from;
        flat.y = 0.0f;
        const float distance = glm::length(flat);
        const float k = 0.1f;  // the ball's drag, 1/s
        const float g = 9.81f;
        const float time = -std::log(1.0f - k * distance / speed) / k;
        const float fade = (1.0f - std::exp(-k * time)) / k;
        const float vy = (to.y - from.y + g / k * time) / fade - g / k;
        Shoot::share->endShot();  // the controller's speed hold stays out of scripted flights
        ball().setUseGravity(true);
        ball().setVelocity(flat / distance * speed + Vec3(0.0f, vy, 0.0f));
        ball().setAngularVelocity(Vec3(0.0f));
        Shoot::EventShoot.raise();
    }

    vx::Runtime rt;
    int hits = 0;

private:
    vx::Event<>::Token _hits = 0;
};

TEST_F(GoalKeeperTest, StandsOnTheBisectorOfTheGoalMouthAndLogsWhere) {
    vx::LogCapture log;
    turnFrom(0.0f, -20.0f);  // k = 1: the perpendicular through the midpoint of the posts
    EXPECT_NEAR(keeperPosition().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(keeperPosition().z, -0.5f);
    EXPECT_FLOAT_EQ(keeperPosition().y, 0.0f);
    EXPECT_TRUE(log.contains("<color=#c3ff44>Place GK Pos = (0.0, 0.0, -0.5)</color>"));

    // Near the left post's side: nearer the left post, and the ball sees both posts under equal angles.
    turnFrom(-12.0f, -17.0f);
    const Vec3 b = Shoot::share->transform().position();
    const Vec3 l = GoalDetermine::share->_poleLeft->transform().position();
    const Vec3 r = GoalDetermine::share->_poleRight->transform().position();
    const Vec3 k = keeperPosition();
    auto flat = [](Vec3 v) { return Vec3(v.x, 0.0f, v.z); };
    EXPECT_LT(std::fabs(k.x - l.x), std::fabs(k.x - r.x));
    EXPECT_NEAR(vx::angleBetween(flat(l - b), flat(k - b)), vx::angleBetween(flat(k - b), flat(r - b)), 0.01f);
    EXPECT_FLOAT_EQ(k.z, -0.5f);
}

TEST(GoalKeeperPlacementTest, BisectorPlacementHoldsAtTheEdges) {
    const Vec3 left{-3.72f, 0.0f, 0.0f}, right{3.72f, 0.0f, 0.0f};
    struct Row {
        Vec3 ball;
        Vec3 expected;
    };
    for (const Row& r : {Row{{0, 0.11f, -20}, {0, 0, -0.5f}},  // k = 1
                         Row{{-3.72f, 0, 0}, {-3.72f, 0, 0}},   // a ball on the post: the keeper stands at it
                         Row{{1.0f, 0, 0.0f}, {1.0f, 0, 0}}}) { // level with the line: at the bisector's foot
        const Vec3 at = GoalKeeper::bisectorPlacement(r.ball, left, right, -0.5f);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
        EXPECT_NEAR(glm::length(at - r.expected), 0.0f, 1e-3f) << r.ball.x << "," << r.ball.z;
    }
    EXPECT_EQ(GoalKeeper::placementLine({-0.04f, 0.0f, -0.5f}), "(0.0, 0.0, -0.5)");
    EXPECT_EQ(GoalKeeper::placementLine({1.25f, 0.0f, -12.34f}), "(1.3, 0.0, -12.3)");
}

TEST_F(GoalKeeperTest, NoDiveForABallMovingAwayOrPastThePlane) {
    turnFrom(0.0f, -20.0f);
    keeper().eventShootBegin();
    target().setPosition({1.5f, 1.0f, 0.0f});
    struct Row {
        Vec3 at, velocity;
    };
    for (const Row& r : {Row{{0, 1, -3}, {0, 0, -5}}, Row{{0, 1, -3}, {0, 0, 0}}, Row{{0, 1, 0.5f}, {0, 0, 20}}}) {
        ball().setUseGravity(false);
        ball().setPosition(r.at);
        ball().setVelocity(r.velocity);
        keeper().checkJump();
        EXPECT_FALSE(keeper().hasDived()) << r.at.z << " " << r.velocity.z;
        EXPECT_EQ(animator().currentStateName(), "idle");
    }
}

TEST_F(GoalKeeperTest, DivesWhenTheBallIsExactlyTheDiveDurationAway) {
    turnFrom(0.0f, -20.0f);
    keeper().eventShootBegin();
    target().setPosition({1.5f, 1.0f, 0.0f});
    keeper().evaluateTarget();
    const float duration = keeper()._animatorSave->currentStateLength(0) * keeper()._delayFactor;
    ball().setUseGravity(false);
    ball().setVelocity({0.0f, 0.0f, 1.0f});  // 1 m/s: the distance in metres is the time in seconds
    ball().setPosition({0.0f, 1.0f, -(duration + 0.01f)});
    keeper().checkJump();
    EXPECT_FALSE(keeper().hasDived()) << "a hundredth of a second early";
    ball().setPosition({0.0f, 1.0f, -duration});
    std::vector<std::string> dives;
    const auto token = GoalKeeper::EventDive.add([&](const std::string& state, float) { dives.push_back(state); });
    keeper().checkJump();
    GoalKeeper::EventDive.remove(token);
    EXPECT_TRUE(keeper().hasDived());
    EXPECT_FLOAT_EQ(keeper().diveLeadTime(), duration);
    EXPECT_FLOAT_EQ(keeper().diveStartTime(), 0.0f);
    EXPECT_EQ(animator().currentStateName(), "save");
    EXPECT_EQ(dives, (std::vector<std::string>{"save"}));
}

TEST_F(GoalKeeperTest, ATargetJustOutsideTheBodyIsSavedAtTheBody) {
    turnFrom(0.0f, -20.0f);
    struct Row {
        float dx;
        float direction, distance;
        const char* state;
    };
    for (const Row& r : {Row{0.4f, 1.0f, 0.0f, "save center"}, Row{-0.4f, 0.0f, 0.0f, "save center"},
                         Row{0.0f, 0.5f, 0.0f, "save center"}, Row{-1.4f, 0.0f, 0.5f, "save"}}) {
        target().setPosition({keeperPosition().x + r.dx, 1.0f, 0.0f});
        keeper().evaluateTarget();
        EXPECT_FLOAT_EQ(keeper().targetDirection(), r.direction) << r.dx;
        EXPECT_FLOAT_EQ(keeper().targetDistance(), r.distance) << r.dx;
        keeper().doJump(0.0f);
        EXPECT_EQ(animator().currentStateName(), r.state) << r.dx;
    }
}

TEST_F(GoalKeeperTest, NoHandIKForATargetAtTwoAndAHalfMetresOrMore) {
    turnFrom(0.0f, -20.0f);
    keeper().eventShootBegin();
    ball().setUseGravity(false);
    ball().setVelocity(Vec3(0.0f));
    for (float height : {2.4f, 2.5f, 2.9f}) {
        target().setPosition({1.2f, height, 0.0f});
        ball().setPosition({1.2f, height, -1.0f});
        keeper().evaluateTarget();
        keeper().doJump(0.7f);
        float most = 0.0f;
        for (int i = 0; i < 10; ++i) {
            rt.tick(kFrame);
            most = std::max(most, keeper().handWeight());
            // The target lies to the keeper's left (direction 1): the left glove reaches, the right does not.
            EXPECT_FLOAT_EQ(animator().getIKPositionWeight(vx::AvatarIKGoal::LeftHand), std::min(1.0f, 2.0f * keeper().handWeight()));
            EXPECT_EQ(animator().getIKPositionWeight(vx::AvatarIKGoal::RightHand), 0.0f);
        }
        if (height < 2.5f)
            EXPECT_GT(most, 0.5f);
        else
            EXPECT_EQ(most, 0.0f) << height;
    }
}

TEST_F(GoalKeeperTest, AfterAPostTouchHeightStaysAndTheHandsLetGo) {
    turnFrom(0.0f, -20.0f);
    keeper().eventShootBegin();
    ball().setUseGravity(false);
    ball().setPosition({3.0f, 1.0f, -1.5f});
    ball().setVelocity({0.0f, 0.0f, -0.01f});  // hanging in front of the goal, not diving
    target().setPosition({2.0f, 1.0f, 0.0f});
    rt.tick(kFrame);
    const float before = animator().getFloat("height");
    EXPECT_NEAR(before, (1.0f - 0.3f) / 1.5f, 1e-5f);

    // The ball strikes the right post.
    ball().setPosition({3.0f, 1.2f, -0.5f});
    ball().setVelocity({8.0f, 0.0f, 8.0f});
    for (int i = 0; i < 30 && !keeper().touchedTheBall(); ++i) rt.tick(kFrame);
    ASSERT_TRUE(keeper().touchedTheBall());
    ball().setPosition({3.0f, 1.0f, -1.5f});
    ball().setVelocity({0.0f, 0.0f, -0.01f});
    target().setPosition({2.0f, 2.1f, 0.0f});
    seconds(0.1f);
    EXPECT_FLOAT_EQ(animator().getFloat("height"), before);
    EXPECT_GT(animator().getFloat("distance"), 0.7f) << "distance still follows";
    keeper().doJump(0.8f);
    rt.tick(kFrame);
    EXPECT_EQ(keeper().handWeight(), 0.0f);
}

TEST_F(GoalKeeperTest, TheBallStrikingTheKeeperIsReportedOnlyWhileTheShotIsInPlay) {
    turnFrom(0.0f, -20.0f);
    kickAt(0.0f, 1.2f, 20.0f);  // straight at the keeper's chest
    for (int i = 0; i < 90 && hits == 0; ++i) rt.tick(kFrame);
    rt.tick(kFrame);
    EXPECT_EQ(hits, 1) << "several parts touching in one step are one touch";
    EXPECT_TRUE(keeper().touchedTheBall());

    // The shot is decided and the next turn set up; a touch then sets the flag but raises nothing.
    keeper().eventShootFinish(false, Area::None);
    keeper().reset();
    ASSERT_FALSE(keeper().touchedTheBall());
    ball().setUseGravity(false);
    ball().setPosition(keeperPosition() + Vec3(0.0f, 1.3f, -1.0f));
    ball().setVelocity({0.0f, 0.0f, 10.0f});
    for (int i = 0; i < 30 && !keeper().touchedTheBall(); ++i) rt.tick(kFrame);
    EXPECT_TRUE(keeper().touchedTheBall());
    EXPECT_EQ(hits, 1);
}

TEST_F(GoalKeeperTest, TheIdleEndEventResetsTheKeeper) {
    turnFrom(0.0f, -20.0f);
    keeper().eventShootBegin();
    keeper().transform().setPosition({2.0f, 0.0f, -0.5f});
    keeper().onAnimEnd_Idle();
    EXPECT_TRUE(keeper().hasDived());
    EXPECT_NEAR(keeperPosition().x, 0.0f, 1e-5f);
    EXPECT_EQ(animator().currentStateName(), "idle");
}

TEST_F(GoalKeeperTest, StateWatchFreezesTheSideOnceTheSaveStarts) {
    turnFrom(0.0f, -20.0f);
    struct Row {
        const char* state;
        bool update, direction;
    };
    for (const Row& r : {Row{"idle", true, true}, Row{"move left", true, true}, Row{"save", true, false},
                         Row{"save center", true, false}, Row{"land", false, false}}) {
        animator().play(r.state);
        keeper().update();
        EXPECT_EQ(keeper().passesParams(), r.update) << r.state;
        EXPECT_EQ(keeper().passesDirection(), r.direction) << r.state;
    }
}

}  // namespace

namespace {

// Scripted shots from fixed and seeded spots at points of the goal mouth, at the speed the shot
// controller gives each spot: the keeper reaches what comes at it or near it and is beaten in the
// corners. Low and high balls at the body are reported but not held to a result: from an angle the
// ball crosses the keeper's line beside where it will cross the goal line, which the keeper reads.
TEST_F(GoalKeeperTest, ReachesCentralAndNearShotsAndIsBeatenInTheCorners) {
    enum Kind { Beaten, Reported, Saved };
    struct Aim {
        const char* name;
        float x, y;  // on the goal plane, m; x from the keeper for the shots at or near it
        bool fromKeeper;
        Kind kind;
    };
    const Aim aims[] = {
        {"central", 0.0f, 1.0f, true, Saved},           {"near left", 1.3f, 0.8f, true, Saved},
        {"near right", -1.3f, 1.4f, true, Saved},       {"body low", 0.3f, 0.3f, true, Reported},
        {"body high", -0.2f, 1.9f, true, Reported},     {"low corner left", 3.35f, 0.25f, false, Beaten},
        {"low corner right", -3.35f, 0.25f, false, Beaten}, {"high corner left", 3.3f, 2.2f, false, Beaten},
        {"high corner right", -3.3f, 2.2f, false, Beaten},
    };
    std::vector<Vec3> spots = {{0.0f, 0.0f, -20.0f}, {-9.0f, 0.0f, -22.0f}};
    for (int i = 0; i < 3; ++i) {  // seeded random spots of the shot controller
        Shoot::share->reset();
        spots.push_back(Shoot::share->transform().position());
    }
    std::string table;
    int saved[3] = {0, 0, 0}, shots[3] = {0, 0, 0};
    for (const Vec3& spot : spots)
        for (const Aim& a : aims) {
            turnFrom(spot.x, spot.z);
            hits = 0;
            bool decided = false, goal = false;
            const auto token = GoalDetermine::EventFinishShoot.add([&](bool g, Area) {
                decided = true;
                goal = g;
            });
            std::string dive = "-";
            float start = 0.0f;
            const auto diveToken = GoalKeeper::EventDive.add([&](const std::string& state, float t) {
                dive = state;
                start = t;
            });
            const float x = a.fromKeeper ? keeperPosition().x + a.x : a.x;
            kickAt(x, a.y, Shoot::share->speedForDistance(std::hypot(spot.x, spot.z)));
            for (int i = 0; i < 400 && !decided; ++i) rt.tick(kFrame);
            GoalDetermine::EventFinishShoot.remove(token);
            GoalKeeper::EventDive.remove(diveToken);
            const bool save = hits > 0 && !goal;
            ++shots[a.kind];
            saved[a.kind] += save ? 1 : 0;
            char line[160];
            std::snprintf(line, sizeof line, "(%6.2f, %6.2f) %-17s at (%5.2f, %4.2f)  %-11s from %4.2f  %s\n", spot.x, spot.z,
                          a.name, x, a.y, dive.c_str(), start, save ? "saved" : (goal ? "goal" : "miss"));
            table += line;
        }
    RecordProperty("saves", table);
    // A ball that only grazes the body's edge may still go in: nearly all, not all, are held.
    EXPECT_GE(saved[Saved] * 10, shots[Saved] * 8) << table;
    EXPECT_LE(saved[Beaten] * 4, shots[Beaten]) << table;
}

}  // namespace
