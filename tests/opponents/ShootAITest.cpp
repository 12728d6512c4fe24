/*
 * Puts the computer's shots through a full stage: the shape of the paths it draws, the event and
 * markers of a kick, the release from guided to free flight, and how many kicks are on target.
 * Path tests call createPath and read _debugPath, which runs from the end point E back to the
 * ball. Kick tests call place, then shoot, then tick the runtime frame by frame, while probes on
 * the ball watch each physics step. The stage is shared, so SetUp puts back the ease and the wall,
 * and handlers and probes come off in the test that added them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "tests/support/StageSuite.h"
#include "content/props/Wall.h"
#include "content/scenes/GameScene.h"
#include "match/GoalDetermine.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/MyMultiSelection.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"

using vx::Vec3;

namespace {

constexpr float kPostInnerX = 3.66f;  // the goal mouth, m
constexpr float kBarUnderside = 2.44f;
constexpr float kFigureHeight = 1.78f;

// The control points of the last path, recovered from its samples: with a linear ease sample k has
// the curve parameter k / 11.
struct Controls {
    Vec3 e, m, b;
};
// Solves the quadratic Bezier P(u) = (1-u)^2 e + 2u(1-u) m + u^2 b for m. The caller must have set
// a linear ease before createPath, or sample 5 does not sit at u = 5/11.
Controls controlsOf(const std::vector<Vec3>& samples) {
    const Vec3 e = samples.front(), b = samples.back();
    const float u = 5.0f / 11.0f;
    // Sample 5 is next to the middle, where m weighs most: the divisor is 2 * 5/11 * 6/11, about
    // 0.496, so rounding errors in the sample only about double in m.
    const Vec3 m = (samples[5] - (1 - u) * (1 - u) * e - u * u * b) / (2 * u * (1 - u));
    return {e, m, b};
}

// Distance from p to the segment a..b.
float segmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    // The clamp makes points beyond either end measure to that end, which gives the figure its
    // round caps. The ends must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// On the ball: the deepest the ball ever sank into a standing wall figure, checked every physics step.
struct WallProbe : vx::Component {
    float deepest = 0.0f;  // m
    void fixedUpdate() override {
        const Vec3 p = transform().position();
        for (vx::GameObject* figure : Wall::share->_bodies) {
            if (!figure->activeSelf()) continue;
            const Vec3 f = figure->transform().position();
            const float r = content::kWallFigureRadius;
            const float d = segmentDistance(p, f + Vec3(0, r, 0), f + Vec3(0, kFigureHeight - r, 0));
            // Overlap is the two radii minus the distance between the ball's centre and the
            // figure's axis: 0.02 m closer than the radii add up to gives 0.02. Starting from 0,
            // deepest ignores gaps.
            deepest = std::max(deepest, r + 0.11f - d);
        }
    }
};

// On the ball: counts physics steps in which the ball's centre crossed the surface of a keeper part
// (tagged "Player"); a ball that touches stops at its radius, only one passing through crosses.
struct KeeperProbe : vx::Component {
    int crossings = 0;
    bool primed = false;  // false right after a placement, which moves the ball without flying
    Vec3 last{0.0f};
    void fixedUpdate() override {
        const Vec3 p = transform().position();
        const float length = glm::length(p - last);
        vx::RaycastHit hit;
        // The ray covers just the stretch flown since the last step, so a fast ball cannot skip a
        // thin part between two positions. A ball at rest is left out because its ray would have
        // no direction.
        if (primed && length > 1e-4f && vx::Physics::raycast(last, p - last, length, hit) && hit.gameObject &&
            hit.gameObject->compareTag("Player"))
            ++crossings;
        last = p;
        primed = true;
    }
};

// One stage for the whole suite: building the stadium is the slow part.
class ShootAITest : public StageSuite<ShootAITest> {
protected:
    void SetUp() override {
        // A fixed seed before each test makes its random draws independent of which tests ran
        // earlier.
        vx::Random::seed(2024);
        ai = ShootAI::shareAI;
        ai->willBeShootByUser = false;
        // Some tests switch to a linear ease on the shared controller, so the default for the
        // others is set again here.
        ai->easeType = vx::Ease::InOutCubic;
        stage.wall->IsWall(true);
    }

    // Puts the ball at x, z and readies the stage for one kick. The ball has to move first,
    // because setWall lines the wall up from the ball's position.
    void place(float x, float z, bool wallOn = true) {
        ai->reset(x, z);
        stage.wall->IsWall(wallOn);
        stage.wall->setWall(ai->transform().position());
        if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
        if (GoalKeeper::share) GoalKeeper::share->reset();
        GoalDetermine::share->reset();
        // One frame runs with everything reset before the caller kicks.
        rt->tick(kFrame);
    }

    ShootAI* ai = nullptr;
};

}  // namespace

TEST_F(ShootAITest, SitsOnTheBallAsTheShotControllerOfTheScene) {
    // The base class and the derived class each keep a shared pointer, and both must lead to this
    // one object.
    EXPECT_EQ(static_cast<Shoot*>(ai), Shoot::share);
    EXPECT_EQ(ai->_multiSelection, ai->gameObject().getComponent<MyMultiSelection>());
    EXPECT_EQ(ai->_shootDirection, SDirection::Both);
    EXPECT_FALSE(ai->_isShootByAI);
}

TEST_F(ShootAITest, WallOffDrawsHeightsFromTheFullRangesAndMeetsHalfway) {
    ai->easeType = vx::Ease::Linear;
    const Vec3 b(0.0f, 0.16f, -25.0f);
    // Starts above any height the path may have, so the first draw without a wall replaces it.
    float lowestMid = 10.0f;
    for (bool wallOn : {true, false}) {
        stage.wall->IsWall(wallOn);
        for (int i = 0; i < 200; ++i) {
            ai->createPath(SDirection::Both, 0.5f, 0.5f, b);
            const Controls c = controlsOf(ai->_debugPath);
            if (wallOn) {
                // With the wall up the middle control point stands 11 m in front of a ball at -25;
                // without it, it lies halfway, at -12.5.
                EXPECT_NEAR(c.m.z, -14.0f, 1e-3f);
                EXPECT_GE(c.m.y, 2.9f - 1e-3f);  // the table's rows 23 and 27 blended at 25
                EXPECT_LE(c.m.y, 4.3f + 1e-3f);
            } else {
                EXPECT_NEAR(c.m.z, -12.5f, 1e-3f);
                // E is read straight from the samples, so its bounds need no tolerance, unlike
                // those of the recovered m.
                EXPECT_GE(c.e.y, 0.145f);
                EXPECT_LE(c.e.y, 2.8f);
                EXPECT_GE(c.m.y, 0.145f - 1e-3f);
                EXPECT_LE(c.m.y, 4.3f + 1e-3f);
                lowestMid = std::min(lowestMid, c.m.y);
            }
        }
    }
    EXPECT_LT(lowestMid, 1.0f) << "without a wall the ball may fly low all the way";
}

TEST_F(ShootAITest, SideAndDifficultyPlaceTheEndPoint) {
    struct Case {
        SDirection side;
        float difficulty, lo, hi;
    };
    const Vec3 b(3.0f, 0.16f, -21.0f);
    // Difficulty 1 leaves only the strip from 3.3 to 3.45 m on the chosen side; difficulty 0 opens
    // that whole side from the centre line out.
    for (const Case& c : {Case{SDirection::Right, 1.0f, 3.3f, 3.45f}, Case{SDirection::Left, 1.0f, -3.45f, -3.3f},
                          Case{SDirection::Right, 0.0f, 0.0f, 3.45f}, Case{SDirection::Left, 0.0f, -3.45f, 0.0f}})
        for (int i = 0; i < 50; ++i) {
            ai->createPath(c.side, 0.5f, c.difficulty, b);
            // The first sample is E under any ease, so this test needs no linear one.
            const float xEnd = ai->_debugPath.front().x;
            EXPECT_GE(xEnd, c.lo);
            EXPECT_LE(xEnd, c.hi);
        }
    int right = 0;
    for (int i = 0; i < 100; ++i) {
        ai->createPath(SDirection::Both, 0.5f, 0.5f, b);
        right += ai->_debugPath.front().x > 0.0f;
    }
    // An even draw gives 50 of 100 with a standard deviation of 5, so these bounds lie five
    // deviations out.
    EXPECT_GT(right, 25);
    EXPECT_LT(right, 75);
}

TEST_F(ShootAITest, CurveOffsetStaysInsideItsLimitsAndHonoursTheCurveLevel) {
    ai->easeType = vx::Ease::Linear;
    float reported = 0.0f;
    const auto token = ShootAI::EventChangeCurveRange.add([&](float offset) { reported = offset; });
    const Vec3 b(-4.0f, 0.16f, -20.0f);
    for (float level : {0.0f, 1.0f}) {
        float smallest = 10.0f;
        int left = 0, right = 0;
        for (int i = 0; i < 300; ++i) {
            ai->createPath(SDirection::Both, level, 0.5f, b);
            const Controls c = controlsOf(ai->_debugPath);
            // The bend is how far m lies sideways from the midpoint between ball and E. With b.x =
            // -4 and e.x = 2 the midpoint is -1, so m.x = 1 is an offset of +2.
            const float offset = c.m.x - (b.x + c.e.x) / 2.0f;
            EXPECT_NEAR(offset, reported, 1e-3f);
            EXPECT_GE(offset, ai->_maxLeft - 1e-3f);
            EXPECT_LE(offset, ai->_maxRight + 1e-3f);
            // The limits are read after createPath because they change with the path. _maxLeft is
            // negative, so it is negated to give a positive size on either side.
            const float limit = offset < 0.0f ? -ai->_maxLeft : ai->_maxRight;
            if (level == 1.0f) {
                // Full curve level must use at least 95% of the limit: with 3.5 m, a bend of 3.325
                // m or more.
                EXPECT_GE(std::fabs(offset), 0.95f * limit - 1e-3f);
            }
            smallest = std::min(smallest, std::fabs(offset) / limit);
            (offset < 0.0f ? left : right)++;
        }
        if (level == 0.0f) {
            EXPECT_LT(smallest, 0.05f) << "curve level 0 allows next to no bend";
        }
        EXPECT_GT(left, 100);
        EXPECT_GT(right, 100);
    }
    // The handler writes to a local variable, so it must be gone before the test returns.
    ShootAI::EventChangeCurveRange.remove(token);

    ai->createPath(SDirection::Right, 0.5f, 1.0f, {0.0f, 0.16f, -33.0f});
    EXPECT_FLOAT_EQ(ai->_maxLeft, -3.5f);
    EXPECT_FLOAT_EQ(ai->_maxRight, 3.5f);
    ai->createPath(SDirection::Right, 0.5f, 1.0f, {0.0f, 0.16f, -18.0f});
    EXPECT_LT(ai->_maxRight, 1.0f) << "close in, a ball ending by the post barely bends outward";
    EXPECT_FLOAT_EQ(ai->_maxLeft, -3.5f);
}

TEST_F(ShootAITest, KickRaisesShootAndMarksEveryPathPoint) {
    place(-6.0f, -24.0f);
    int kicks = 0;
    const auto token = Shoot::EventShoot.add([&] { ++kicks; });
    ai->shoot(SDirection::Left, 0.5f, 0.5f);
    EXPECT_EQ(kicks, 1);
    EXPECT_TRUE(ai->_isShootByAI);
    ASSERT_GE(ai->_ballPath.size(), 2u);
    EXPECT_FLOAT_EQ(ai->_ballPath.front().z, -3.0f);
    // The loop starts at 1 because the front point is the one placed at z = -3; the others must
    // lie farther from the goal than the control limit.
    for (std::size_t i = 1; i < ai->_ballPath.size(); ++i) EXPECT_LT(ai->_ballPath[i].z, -content::kBallControlLimit);
    EXPECT_EQ(ai->_index, static_cast<int>(ai->_ballPath.size()) - 1);
    const MyMultiSelection& markers = *ai->_multiSelection;
    EXPECT_EQ(markers.count, static_cast<int>(ai->_ballPath.size()));
    ASSERT_EQ(markers._gos.size(), ai->_ballPath.size());
    for (std::size_t i = 0; i < markers._gos.size(); ++i)
        EXPECT_EQ(markers._gos[i]->transform().position(), ai->_ballPath[i]);

    ai->shoot(SDirection::Right, 0.5f, 0.5f);
    // Destroyed objects leave at the end of a frame, so a tick has to pass before the old markers
    // can be counted as gone.
    rt->tick(kFrame);
    ASSERT_EQ(markers._gos.size(), ai->_ballPath.size());
    std::size_t shown = 0;
    // Counts by name over the runtime's objects, which also finds a leftover marker that _gos no
    // longer lists.
    for (auto& live : rt->objects())
        if (live->name() == "Path Point" && live->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, ai->_ballPath.size()) << "only the new path is marked: the previous markers are gone";
    for (std::size_t i = 0; i < markers._gos.size(); ++i)
        EXPECT_EQ(markers._gos[i]->transform().position(), ai->_ballPath[i]);
    Shoot::EventShoot.remove(token);
}

TEST_F(ShootAITest, GuidanceHandsOverTheFrameAfterTheBallPassesQ) {
    // The wall is down, so no figure stands in the ball's way before the release.
    place(2.0f, -20.0f, false);
    ai->shoot(SDirection::Left, 0.5f, 0.5f);
    bool handedOver = false;
    // The frame cap ends the loop if the release never comes, and the assertion after it then
    // fails.
    for (int f = 0; f < 300 && !handedOver; ++f) {
        rt->tick(kFrame);
        const float z = ai->transform().position().z;
        if (ai->_isShootByAI) {
            EXPECT_LE(z, -3.0f) << "frame " << f;
        } else {
            EXPECT_GT(z, -3.0f) << "guidance ended early, frame " << f;
            handedOver = true;
        }
    }
    ASSERT_TRUE(handedOver);
    // From here only physics: the forward speed is no longer held.
    const float held = ai->zVelocity();
    rt->tick(kFrame);
    rt->tick(kFrame);
    // The velocity is turned into the frame of the ball's parent, so that its z can be compared
    // with the held forward speed.
    const Vec3 v = ai->ballParent().inverseTransformDirection(ai->_ball->velocity());
    EXPECT_LT(v.z, held);
}

TEST_F(ShootAITest, KicksFromFixedSpotsBendBothWaysNeverPassThroughWallOrKeeperAndMostlyFindTheGoalMouth) {
    auto& wallProbe = ai->gameObject().addComponent<WallProbe>();
    auto& keeperProbe = ai->gameObject().addComponent<KeeperProbe>();
    // The probe's rays must not stop on the ball they start in.
    vx::Collider& ballCollider = *ai->gameObject().getComponent<vx::Collider>();
    ballCollider.setIgnoreRaycast(true);
    // The player keeps goal and does not steer: the keeper stands where it was reset.
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->IsAIControl(false);

    struct Spot {
        float x, z;
    };
    const Spot spots[] = {{0, -17}, {0, -20}, {-5, -20}, {5, -20}, {-10, -18}, {10, -18}, {0, -25},   {-8, -25},
                          {8, -25}, {0, -30}, {-4, -23}, {4, -23}, {-13, -28}, {13, -28}, {-14, -17}, {14, -17}};
    bool decided = false, goal = false;
    const auto token = GoalDetermine::EventFinishShoot.add([&](bool isGoal, Area) {
        decided = true;
        goal = isGoal;
    });
    bool touchedKeeper = false;
    const auto touch = Shoot::EventOnCollisionEnter.add(
        [&](const vx::Collision& c) { touchedKeeper = touchedKeeper || c.tag == "Player"; });
    for (float difficulty : {0.2f, 0.6f}) {
        int kicks = 0, inMouth = 0, goals = 0, keeperTouches = 0, onTarget = 0, bentLeft = 0, bentRight = 0;
        // 16 spots, mirrored left and right, with 4 kicks each make 64 kicks per difficulty.
        for (const Spot& s : spots)
            for (int rep = 0; rep < 4; ++rep) {
                place(s.x, s.z);
                keeperProbe.primed = false;
                // Cleared after place, so that nothing raised during its resets and tick counts
                // for this kick.
                decided = false;
                touchedKeeper = false;
                ai->shoot(SDirection::Both, 0.5f, difficulty);
                const Vec3 start = ai->transform().position();
                // Read after shoot, which has drawn the path for this kick.
                const Vec3 aim = ai->_debugPath.front();  // the end point E
                float widest = 0.0f;                      // signed sideways distance from the straight line to E, m
                Vec3 prev = start;
                bool crossed = false, crossedInMouth = false;
                for (int f = 0; f < 600 && !decided; ++f) {
                    rt->tick(kFrame);
                    const Vec3 p = ai->transform().position();
                    if (!crossed && prev.z < 0.0f && p.z >= 0.0f) {
                        // Finds the point on the goal line between two frames: from z = -0.2 to
                        // 0.3 the fraction is 0.2 / 0.5 = 0.4 of the way. The frame's end position
                        // could already be well behind the line.
                        const Vec3 c = prev + (p - prev) * ((0.0f - prev.z) / (p.z - prev.z));
                        crossedInMouth = std::fabs(c.x) < kPostInnerX && c.y < kBarUnderside;
                        crossed = true;
                    }
                    // Measured only under guidance, so a bounce off the keeper afterwards does not
                    // pass for a bend.
                    if (ai->_isShootByAI) {
                        const vx::Vec2 chord(aim.x - start.x, aim.z - start.z), rel(p.x - start.x, p.z - start.z);
                        // Cross product over chord length. Shooting straight from (0, -20) to (0,
                        // 0), a ball at x = -1 gives +1, which is left.
                        const float side = (chord.x * rel.y - chord.y * rel.x) / glm::length(chord);  // + left
                        if (std::fabs(side) > std::fabs(widest)) widest = side;
                    }
                    prev = p;
                }
                ++kicks;
                // goal keeps its value from an earlier kick, so it counts only if this one was
                // decided within the frame cap.
                goals += decided && goal;
                inMouth += crossedInMouth;
                keeperTouches += touchedKeeper;
                // A ball the keeper meets may never reach the line, so a touch counts as on target
                // too. The "or" keeps a touched ball that still goes in from counting twice.
                onTarget += crossedInMouth || touchedKeeper;
                bentLeft += widest > 0.5f;
                bentRight += widest < -0.5f;
            }
        std::cout << "[ rates    ] difficulty " << difficulty << ": of " << kicks << " kicks " << inMouth
                  << " crossed the line in the goal mouth, " << goals << " goals, " << keeperTouches
                  << " met the keeper, " << onTarget << " on target; bent left " << bentLeft << ", right " << bentRight
                  << "\n";
        // With 64 kicks this asks for at least 48 on target, and by integer division more than 12
        // bent each way.
        EXPECT_GE(onTarget, kicks * 3 / 4);
        EXPECT_GT(bentLeft, kicks / 5);
        EXPECT_GT(bentRight, kicks / 5);
    }
    // Allows 3 cm of overlap in contact before it counts as sinking in.
    EXPECT_LT(wallProbe.deepest, 0.03f) << "the ball never sinks into a wall player";
    EXPECT_EQ(keeperProbe.crossings, 0) << "the ball never passes through the keeper";
    Shoot::EventOnCollisionEnter.remove(touch);
    GoalDetermine::EventFinishShoot.remove(token);
    ballCollider.setIgnoreRaycast(false);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->IsAIControl(true);
    // The ball outlives this test, so the probes are removed and do not run in later ones.
    vx::GameObject::destroy(wallProbe);
    vx::GameObject::destroy(keeperProbe);
}
