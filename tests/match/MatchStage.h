#pragma once

#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "presentation/CameraManager.h"
#include "tests/support/StageScene.h"

// The match stage on a phone-shaped screen with the ball on a fixed spot, driven frame by frame. The
// goal is empty (no goalkeeper, no wall), so the ball meets only the frame, the net and the stands.
class MatchStageTest : public ::testing::Test {
public:
    // The goalkeeper and the wall would stop the test shots: these tests are about the ball's own rules.
    static void clearTheGoal() {
        if (GoalKeeper::share) GoalKeeper::share->gameObject().setActive(false);
        for (vx::GameObject* go : vx::GameObject::findAllWithTag("Wall")) go->setActive(false);
    }

protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Without a scene name: the bare stage, with no turns of a duel or a practice moving things.
    void load(const char* scene = nullptr, int width = 1080, int height = 1920) {
        rt.setScreenSize(width, height);
        vx::Random::seed(7);
        content::registerResources();
        content::registerScenes();
        ASSERT_TRUE(rt.loadScene(scene ? scene : registerStageScene()));
        rt.tick(kFrame);
        clearTheGoal();
    }

    // Places the ball and the cameras for a kick from (x, z) and lets the ball settle on the grass.
    void placeBall(float x, float z) {
        shoot().reset(x, z);
        CameraManager::share->reset();
        seconds(0.5f);
    }
    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) rt.tick(kFrame);
    }

    Shoot& shoot() const { return *Shoot::share; }
    vx::Rigidbody& ball() const { return *Shoot::share->_ball; }
    vx::Vec3 ballPosition() const { return Shoot::share->transform().position(); }
    // The ball's velocity in its parent's frame: x sideways, y up, z along the aim at the goal.
    vx::Vec3 localVelocity() const {
        return Shoot::share->ballParent().inverseTransformDirection(Shoot::share->_ball->velocity());
    }
    vx::Vec2 screenOf(const vx::Vec3& world) const {
        const vx::Vec3 s = CameraManager::share->_cameraMainComponent->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    // The finger, one frame per event.
    void press(vx::Vec2 p) {
        rt.input().pointerDown(p);
        rt.tick(kFrame);
    }
    void moveTo(vx::Vec2 p) {
        rt.input().pointerMove(p);
        rt.tick(kFrame);
    }
    void release(vx::Vec2 p) {
        rt.input().pointerUp(p);
        rt.tick(kFrame);
    }
    // Press at from, move to `to` in `steps` frames, release there.
    void swipe(vx::Vec2 from, vx::Vec2 to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        release(to);
    }

    vx::Runtime rt;
};
