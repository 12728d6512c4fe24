#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "match/Shoot.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "presentation/CameraManager.h"
#include "tests/match/MatchStage.h"

using nlohmann::json;
using vx::Vec2;
using vx::Vec3;

namespace {

// A folder of this process's own: other builds of the tests may run at the same time on the machine.
std::string scratch(const std::string& name) {
    return testing::TempDir() + "/scripted-shot-" + std::to_string(::getpid()) + "-" + name;
}

// Screen points of the practice scene's first kick for a seed and screen, worked out by opening the
// scene once: the ball, and points of the goal plane (x, y at z = 0).
struct View {
    Vec2 ball;
    std::vector<Vec2> goal;
    float distance = 0.0f;  // of the spot from the goal centre, m
};

// The practice scene, loaded as the runner loads it.
void openPractice(vx::Runtime& rt, std::uint64_t seed, int w, int h) {
    rt.setScreenSize(w, h);
    vx::Random::seed(seed);
    content::registerResources();
    content::registerScenes();
    rt.loadScene("Practice");
}

View look(std::uint64_t seed, int w, int h, const std::vector<Vec2>& goalPoints) {
    vx::Runtime rt;
    openPractice(rt, seed, w, h);
    rt.tick(1.0f / 60.0f);
    const vx::Camera& cam = *CameraManager::share->_cameraMainComponent;
    const auto screen = [&](const Vec3& p) {
        const Vec3 s = cam.worldToScreenPoint(p);
        return Vec2(std::round(s.x), std::round(s.y));
    };
    View v;
    Vec3 b = Shoot::share->transform().position();
    v.distance = std::hypot(b.x, b.z);
    b.y = 0.11f;  // resting on the grass
    v.ball = screen(b);
    for (const Vec2& g : goalPoints) v.goal.push_back(screen({g.x, g.y, 0.0f}));
    return v;
}

std::string point(Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

struct GameRun {
    std::vector<json> events;
    std::vector<json> of(const std::string& kind) const {
        std::vector<json> out;
        for (const json& e : events)
            if (e["event"] == kind) out.push_back(e);
        return out;
    }
};

// The practice scene played the way the headless runner plays it, with an empty goal (no keeper,
// no wall) so that only the shot decides.
GameRun play(const std::string& script, std::uint64_t seed, int w, int h, float seconds) {
    // Tests may run side by side in separate processes, also of other build trees: a folder per
    // process, test and run.
    static int serial = 0;
    const std::string dir = scratch(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                    std::to_string(++serial));
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script.txt") << script;
    Options options;
    options.script = dir + "/script.txt";
    options.trace = dir + "/trace.jsonl";
    GameRun run;
    {
        ScriptedRun scripted;
        std::string error;
        EXPECT_TRUE(scripted.open(options, error)) << error;
        vx::Runtime rt;
        openPractice(rt, seed, w, h);
        const float dt = 1.0f / 60.0f;
        for (float t = 0.0f; t < seconds; t += dt) {
            scripted.beforeTick(rt, dt);
            rt.tick(dt);
            if (t == 0.0f) MatchStageTest::clearTheGoal();
        }
    }
    std::ifstream trace(options.trace);
    for (std::string line; std::getline(trace, line);) run.events.push_back(json::parse(line));
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

TEST(ScriptedShotTest, AStraightSwipeScoresWhereItPoints) {
    struct Aim {
        Vec2 target;  // on the goal plane, m
        const char* area;
    };
    struct Row {
        std::uint64_t seed;  // 1: a spot 26.6 m out, 7: 17.1 m
        int w, h;
        std::vector<Aim> aims;
    };
    const std::vector<Row> rows = {
        {1, 1280, 720, {{{3.2f, 2.0f}, "CornerRight"}, {{-3.2f, 2.0f}, "CornerLeft"}}},
        {7, 1280, 720, {{{0.0f, 1.95f}, "Top"}, {{0.0f, 0.8f}, "Normal"}}},
        {1, 1080, 1920, {{{3.2f, 2.0f}, "CornerRight"}}},
        {7, 1080, 1920, {{{-3.0f, 0.6f}, "Left"}}},
    };
    for (const Row& r : rows) {
        std::vector<Vec2> targets;
        for (const Aim& a : r.aims) targets.push_back(a.target);
        const View v = look(r.seed, r.w, r.h, targets);
        for (std::size_t i = 0; i < r.aims.size(); ++i) {
            const GameRun run =
                play("0.5 swipe " + point(v.ball) + " " + point(v.goal[i]) + " 0.2\n", r.seed, r.w, r.h, 3.0f);
            SCOPED_TRACE(std::string(r.aims[i].area) + " from " + std::to_string(v.distance) + " m on " +
                         std::to_string(r.w) + "x" + std::to_string(r.h));
            ASSERT_EQ(run.of("shoot").size(), 1u);
            ASSERT_EQ(run.of("finish").size(), 1u);
            const json finish = run.of("finish")[0];
            EXPECT_TRUE(finish["goal"].get<bool>()) << finish.dump();
            EXPECT_EQ(finish["area"], r.aims[i].area) << finish.dump();
        }
    }
}

TEST(ScriptedShotTest, ASwipeWideOfThePostIsAMissAfterTheTimers) {
    const View v = look(1, 1280, 720, {{6.5f, 1.0f}});
    const GameRun run = play("0.5 swipe " + point(v.ball) + " " + point(v.goal[0]) + " 0.2\n", 1, 1280, 720, 5.0f);
    ASSERT_EQ(run.of("shoot").size(), 1u);
    ASSERT_EQ(run.of("finish").size(), 1u);
    const json shot = run.of("shoot")[0], finish = run.of("finish")[0];
    EXPECT_FALSE(finish["goal"].get<bool>());
    EXPECT_EQ(finish["area"], "None");
    EXPECT_GT(finish["pos"][0].get<float>(), 3.66f) << "wide of the right post";
    const float toTheLine = v.distance / run.of("place")[0]["speed"].get<float>();
    EXPECT_GT(finish["t"].get<float>() - shot["t"].get<float>(), toTheLine + 1.0f)
        << "more than a second beyond the line";
}

TEST(ScriptedShotTest, NoKickWhileOnTheBallDownwardOrTooShort) {
    const View v = look(1, 1280, 720, {{0.0f, 1.0f}, {0.0f, 0.0f}});
    const Vec2 goal = v.goal[0], ball = v.ball;
    const std::string script = "0.5 swipe " + point(goal) + " " + point(goal - Vec2(0, 300)) + " 0.2  # downward\n" +
                               "1.0 swipe " + point(goal) + " " + point(goal + Vec2(0, 60)) + " 0.1  # too short\n" +
                               "1.5 down " + point(ball) + "  # wiggling on the ball\n" + "1.6 move " +
                               point(ball + Vec2(3, 4)) + "\n" + "1.7 move " + point(ball + Vec2(-3, 2)) + "\n" +
                               "1.8 up\n" + "2.5 swipe " + point(ball) + " " + point(goal) +
                               " 0.2  # off the ball and into the goal\n";
    const GameRun run = play(script, 1, 1280, 720, 3.5f);
    ASSERT_EQ(run.of("shoot").size(), 1u);
    const json shot = run.of("shoot")[0];
    EXPECT_GE(shot["t"].get<float>(), 2.5f);
    // The lift shows how far the finger had come: past the ball, up to the goal mouth.
    const float liftPixels = shot["vel"][1].get<float>() / (Shoot::factorUpConstant / 720.0f);
    EXPECT_GT(liftPixels, v.goal[1].y - ball.y - 5.0f);
}

TEST(ScriptedShotTest, SteeringBendsTheBallUntilTheWindowCloses) {
    const View v = look(1, 1280, 720, {{0.0f, 1.0f}});
    const std::string kick = "0.5 swipe " + point(v.ball) + " " + point(v.goal[0]) + " 0.2\n";
    const GameRun plain = play(kick, 1, 1280, 720, 3.0f);
    ASSERT_EQ(plain.of("shoot").size(), 1u);
    const json place = plain.of("place")[0];
    const float kickedAt = plain.of("shoot")[0]["t"].get<float>();
    const float z0 = place["pos"][2].get<float>(), speed = place["speed"].get<float>();
    // The ball reaches z = -limit (4 m before the line) this long after the kick.
    const float windowEnds = kickedAt + (-4.0f - z0) * v.distance / (-z0 * speed);

    // A second press drags right every 0.05 s; `late` adds drags back left after the window has closed.
    const auto steering = [&](bool late) {
        std::ostringstream s;
        s << kick << "0.8 down " << point(v.goal[0]) << "\n";
        Vec2 p = v.goal[0];
        for (float t = 0.85f; t < windowEnds + 1.0f; t += 0.05f) {
            if (std::fabs(t - windowEnds) < 0.03f || (!late && t > windowEnds)) continue;
            p.x += t < windowEnds ? 30.0f : -30.0f;
            s << t << " move " << point(p) << "\n";
        }
        return s.str();
    };
    const GameRun bent = play(steering(false), 1, 1280, 720, 3.0f);
    const GameRun bentLate = play(steering(true), 1, 1280, 720, 3.0f);
    ASSERT_EQ(bent.of("finish").size(), 1u);
    ASSERT_EQ(bentLate.of("finish").size(), 1u);
    const float plainX = plain.of("finish")[0]["pos"][0].get<float>();
    const float bentX = bent.of("finish")[0]["pos"][0].get<float>();
    EXPECT_GT(bentX - plainX, 0.5f) << "dragging right bends the ball right";
    EXPECT_NEAR(bentLate.of("finish")[0]["pos"][0].get<float>(), bentX, 1e-3f) << "drags after the window do nothing";
    EXPECT_TRUE(bent.of("finish")[0]["goal"].get<bool>());
}

TEST(ScriptedShotTest, TheRunnerPlaysTheScriptAndWritesTheTrace) {
    const std::string dir = scratch("runner");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/bad.txt") << "# fine\n0.5 swoop 1 2 3 4 0.2\n";
    std::ofstream(dir + "/good.txt") << "0.2 tap 640 600\n";
    std::string error;
    const auto bad = parseCommandLine({"--headless", "--script", dir + "/bad.txt"}, error);
    ASSERT_TRUE(bad);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(*bad, Paths{dir, dir, dir}), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 2: unknown event 'swoop'"), std::string::npos) << said;

    const auto good = parseCommandLine({"--headless", "--scene", "Practice", "--seconds", "0.5", "--script",
                                        dir + "/good.txt", "--trace", dir + "/trace.jsonl"},
                                       error);
    ASSERT_TRUE(good);
    EXPECT_EQ(runHeadless(*good, Paths{dir, dir, dir}), 0);
    std::ifstream trace(dir + "/trace.jsonl");
    std::string first;
    std::getline(trace, first);
    EXPECT_EQ(first.rfind("{\"t\":0.0167,\"event\":\"place\",\"pos\":[", 0), 0u) << first;
}

TEST(ScriptedShotTest, ARunStopsAndFailsWhenTheTraceCannotBeWritten) {
    const std::string dir = scratch("full");
    std::filesystem::create_directories(dir);
    std::string error;
    const auto full = parseCommandLine({"--headless", "--scene", "Practice", "--seconds", "2", "--trace", "/dev/full"},
                                       error);
    ASSERT_TRUE(full);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(*full, Paths{dir, dir, dir}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the trace could not be written to '/dev/full': No space left on device"), std::string::npos)
        << said;

    const auto folder = parseCommandLine({"--headless", "--script", dir}, error);
    ASSERT_TRUE(folder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(*folder, Paths{dir, dir, dir}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is a folder, not a script file"), std::string::npos);
}

namespace {

// The trace of a headless Practice run with these extra flags and this script.
GameRun runPractice(const std::string& name, const std::string& script, std::vector<std::string> flags) {
    const std::string dir = scratch(name);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script.txt") << script;
    std::vector<std::string> args = {"--headless", "--scene", "Practice", "--script", dir + "/script.txt", "--trace",
                                     dir + "/trace.jsonl"};
    // Three seconds unless the run's own flags say how long.
    if (std::find(flags.begin(), flags.end(), "--seconds") == flags.end()) args.insert(args.end(), {"--seconds", "3"});
    args.insert(args.end(), flags.begin(), flags.end());
    std::string error;
    const auto options = parseCommandLine(args, error);
    EXPECT_TRUE(options) << error;
    EXPECT_EQ(runHeadless(*options, Paths{dir, dir, dir}), 0);
    GameRun run;
    std::ifstream trace(dir + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) run.events.push_back(json::parse(line));
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

// Without --gk-level the practice keeper keeps goal at level 0, as with --gk-level 0, and switching
// to keeping goal and back (K twice) leaves it there.
TEST(ScriptedShotTest, ThePracticeKeeperDivesAtLevelZerosTimeWithoutFlags) {
    const std::string kick = "0.5 swipe 640 200 760 515 0.2\n";
    const std::string kTwice = "0.2 key k down\n0.25 key k up\n0.3 key k down\n0.35 key k up\n" + kick;
    for (const std::string& script : {kick, kTwice}) {
        SCOPED_TRACE(script);
        const GameRun plain = runPractice("plain", script, {});
        const GameRun levelZero = runPractice("level-zero", script, {"--gk-level", "0"});
        ASSERT_EQ(plain.of("shoot").size(), 1u);
        ASSERT_EQ(plain.of("dive").size(), 1u);
        ASSERT_EQ(levelZero.of("dive").size(), 1u);
        EXPECT_EQ(plain.of("dive")[0], levelZero.of("dive")[0]);
        EXPECT_EQ(plain.of("shoot")[0], levelZero.of("shoot")[0]);
    }
    // Level 0's short dive starts late: more than half a second after this kick.
    const GameRun plain = runPractice("plain", kick, {});
    EXPECT_GT(plain.of("dive")[0]["t"].get<float>() - plain.of("shoot")[0]["t"].get<float>(), 0.5f);
}

// The computer's kick is given its velocity by the guidance a frame after the kick: the trace
// writes the velocity the ball leaves with, at the time of the kick.
TEST(ScriptedShotTest, TheComputersKickTracesTheVelocityTheBallLeavesWith) {
    const GameRun run = runPractice("computer-kick", "", {"--practice", "keep", "--seconds", "3.5"});
    ASSERT_EQ(run.of("shoot").size(), 1u);
    const json shot = run.of("shoot")[0], place = run.of("place")[0];
    const Vec3 vel(shot["vel"][0].get<float>(), shot["vel"][1].get<float>(), shot["vel"][2].get<float>());
    EXPECT_GE(glm::length(vel), place["speed"].get<float>() - 1e-3f) << shot.dump();
    EXPECT_GT(vel.z, 0.0f) << "toward the goal";
    EXPECT_NEAR(shot["t"].get<float>(), place["t"].get<float>() + 2.0f, 0.05f) << "the kick's own time";
}

// A new player's first swipes: only a swipe that reaches the goal kicks; one that goes up far
// enough but is let go on the grass gets the cue instead; a tap-sized flick or a swipe down gets
// neither.
TEST(ScriptedShotTest, ASwipeLetGoShortOfTheGoalGetsACueInsteadOfAKick) {
    struct Row {
        Vec2 end;  // 1280 x 720, ball at about (640, 200), goal mouth about y 435 to 535
        int kicks, cues;
    };
    const std::vector<Row> rows = {
        {{640, 480}, 1, 0},  // into the goal
        {{640, 360}, 0, 1},  // long, ends on the grass in front of the wall
        {{900, 280}, 0, 1},  // up and sideways onto the grass
        {{650, 240}, 0, 0},  // shorter than the shortest swipe that may kick
        {{640, 120}, 0, 0},  // downward
    };
    for (const Row& r : rows) {
        const GameRun run = play("0.5 swipe 640 200 " + point(r.end) + " 0.25\n", 1, 1280, 720, 1.5f);
        EXPECT_EQ(run.of("shoot").size(), std::size_t(r.kicks)) << point(r.end);
        EXPECT_EQ(run.of("swipe_cue").size(), std::size_t(r.cues)) << point(r.end);
    }
}
