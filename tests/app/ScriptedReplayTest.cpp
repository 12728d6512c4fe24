/*
 * Plays a scripted swipe and a tap on the replay button in the shot demo, and compares the ball's
 * position in each replayed frame with the recorded one. It then checks that the ball takes over
 * the last recorded velocity and moves on with it. The script's screen points come from the live
 * camera and widgets, so the scene must be loaded before the script is written. The trace is read
 * last, for the order of events.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "match/Shoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"
#include "presentation/CameraManager.h"
#include "presentation/ShootRecord.h"

using nlohmann::json;
using vx::Vec2;
using vx::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Rounds to whole pixels and writes them as the "X Y" that a script line takes.
std::string point(Vec2 p) { return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)); }

// The shot demo played as the headless runner plays it: a swipe at the goal, then a tap on the
// replay button, both from a script; the ball's positions are checked frame by frame against what
// was recorded.
TEST(ScriptedReplayTest, TheReplayButtonShowsTheRecordedFlightAgainAndTheBallFliesOnWithItsLastVelocity) {
    const std::string dir = testing::TempDir() + "/scripted-replay-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    content::registerResources();
    content::registerScenes();

    std::vector<json> events;
    {
        vx::Runtime rt;
        rt.setScreenSize(1280, 720);
        // Seeded before the scene loads, so that random numbers drawn while loading repeat as
        // well.
        vx::Random::seed(3);
        ASSERT_TRUE(rt.loadScene("ShootDemo"));
        rt.tick(kFrame);
        const vx::Camera& cam = *CameraManager::share->_cameraMainComponent;
        const auto screen = [&](const Vec3& p) {
            const Vec3 s = cam.worldToScreenPoint(p);
            return Vec2(s.x, s.y);
        };
        Vec3 ball = Shoot::share->transform().position();
        ball.y = 0.11f;
        // The button's rectangle is read next and needs a layout first.
        rt.system<vx::UiSystem>().layout();
        const Vec2 replayButton =
            vx::GameObject::find("Button Replay")->getComponent<vx::Widget>()->screenRect().center();

        // The file is closed at the end of this statement, before the script is opened. The tap at
        // 4.0 s comes well after the swipe ends at 0.7 s, so there is a flight to show.
        std::ofstream(dir + "/script.txt")
            << "0.5 swipe " << point(screen(ball)) << " " << point(screen({1.5f, 1.4f, 0.0f})) << " 0.2\n"
            << "4.0 tap " << point(replayButton) << "\n";
        Options options;
        options.script = dir + "/script.txt";
        options.trace = dir + "/trace.jsonl";
        // Declared inside the block, so it is gone before the trace file is read below.
        ScriptedRun scripted;
        std::string error;
        ASSERT_TRUE(scripted.open(options, error)) << error;

        ShootRecord& record = *ShootRecord::share;
        std::vector<ShootRecord::BallDataRecord> recorded;
        bool replaying = false;
        std::size_t shown = 0;
        bool checkedLastVelocity = false;
        Vec3 handedOver{0.0f}, handedOverVelocity{0.0f};  // the ball's position and velocity as the replay ended
        Vec3 nextFrame{0.0f};
        // The recorded frames are copied as the replay starts, so the comparison does not depend
        // on what happens to the list later. The listener refers to local variables and must be
        // removed before they go.
        const auto token = ShootRecord::EventReplay.add([&](bool on) {
            replaying = on;
            if (on) recorded = record.ballRecordPosRot;
        });
        for (float t = 0.0f; t < 8.0f; t += kFrame) {
            scripted.beforeTick(rt, kFrame);
            rt.tick(kFrame);
            // Skips the frames before the replay. Once a frame has been shown, the loop carries on
            // here even after the replay is off.
            if (!replaying && shown == 0) continue;
            if (shown < recorded.size()) {
                // In this list the field called speed holds a position; in ballRecordSpeed it
                // holds a velocity.
                EXPECT_LT(glm::length(Shoot::share->transform().position() - recorded[shown].speed), 1e-4f)
                    << "replayed frame " << shown;
                ++shown;
            }
            // Stands before the block that sets the flag, so it first acts one frame after the
            // handover. A zero vector means the position has not been taken yet.
            if (checkedLastVelocity && nextFrame == Vec3(0.0f)) nextFrame = Shoot::share->transform().position();
            if (!replaying && !checkedLastVelocity) {
                // Compared exactly, because the velocity is to be handed over unchanged.
                EXPECT_EQ(Shoot::share->_ball->velocity(), record.ballRecordSpeed.back().speed);
                EXPECT_EQ(Shoot::share->_ball->angularVelocity(), record.ballRecordSpeed.back().angularSpeed);
                handedOver = Shoot::share->transform().position();
                handedOverVelocity = Shoot::share->_ball->velocity();
                checkedLastVelocity = true;
            }
        }
        ShootRecord::EventReplay.remove(token);
        // Guards against an empty or very short recording, for which the frame-by-frame comparison
        // would prove little.
        EXPECT_GT(recorded.size(), 20u);
        EXPECT_EQ(shown, recorded.size());
        EXPECT_TRUE(checkedLastVelocity);
        // In the next frame physics carries the ball on with that velocity, not from a standstill.
        EXPECT_GT(glm::length(handedOverVelocity), 10.0f);
        // Above a speed of 10 the ball covers at least 0.16 in a frame of 1/60 s, so one that
        // stood still would miss the 0.05 limit.
        EXPECT_LT(glm::length(nextFrame - (handedOver + handedOverVelocity * kFrame)), 0.05f);
    }
    std::ifstream trace(dir + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) events.push_back(json::parse(line));
    std::vector<std::string> order;
    for (const json& e : events) {
        const std::string kind = e["event"];
        if (kind == "shoot") order.push_back("shoot");
        if (kind == "replay") order.push_back(e["on"] ? "replay on" : "replay off");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"shoot", "replay on", "replay off"}))
        << "the tap on the button never kicked the ball";
    // After a failure the folder stays, so that the script and the trace can be looked at.
    if (!HasFailure()) std::filesystem::remove_all(dir);
    vx::Resources::reset();
}

}  // namespace
