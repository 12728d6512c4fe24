/*
 * Builds the practice scene and checks two things about its cameras: switching between front and
 * back view changes the goalkeeper's three materials, and the main camera's distance to the ball
 * follows the shape of the screen. The tests reach the scene through the static share pointers, so
 * build() has to run before any of them is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/Resources.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/PracticeScene.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "presentation/CameraManager.h"
#include "presentation/SwitchCamera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The match stage as the practice scene builds it, on a screen of w x h pixels.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        vx::Random::seed(3);
        content::registerResources();
    }
    // Runs before rt is destroyed, so the scene still exists while the registry is emptied for the
    // next test.
    void TearDown() override { vx::Resources::reset(); }
    void build(int w, int h) {
        // The size is set before the build, so the scene's first frames already run at the wanted
        // shape.
        rt.setScreenSize(w, h);
        rt.beginBuild();
        content::buildPracticeScene();
        rt.endBuild();
        for (int i = 0; i < 3; ++i) rt.tick(kFrame);
    }
    // How far the main camera stands behind the ball, over the ground, m.
    float cameraBehindBall() const {
        const vx::Vec3 cam = CameraManager::share->_cameraMain->transform().position();
        const vx::Vec3 ball = Shoot::share->ballPosition();
        // The height is left out: a camera offset by (3, 2, 4) from the ball counts as 5 m away.
        return std::hypot(cam.x - ball.x, cam.z - ball.z);
    }

    // Declared before rt and therefore destroyed after it, so the capture is still there while the
    // runtime shuts down.
    vx::LogCapture quiet;
    vx::Runtime rt;
};

TEST_F(GameSceneTest, TheBackViewShowsThroughTheKeeper) {
    build(1280, 720);
    SwitchCamera& sw = *SwitchCamera::share;
    ASSERT_TRUE(sw._matGK1 && sw._matGK2 && sw._matGK3);
    // Compares addresses: the switch has to change the very material the keeper holds, as fading a
    // copy would leave the keeper solid.
    EXPECT_EQ(sw._matGK3.get(), GoalKeeper::share->_matGK) << "the kit, which covers the body, turns see-through";
    sw.IsFront(false);
    EXPECT_TRUE(sw._matGK3->transparent());
    for (vx::Material* m : {sw._matGK1.get(), sw._matGK2.get(), sw._matGK3.get()})
        EXPECT_FLOAT_EQ(m->color().a, SwitchCamera::kBackAlpha);
    // The way back is checked too, since both the transparent flag and the alpha have to be
    // restored.
    sw.IsFront(true);
    EXPECT_FALSE(sw._matGK3->transparent());
    for (vx::Material* m : {sw._matGK1.get(), sw._matGK2.get(), sw._matGK3.get()}) EXPECT_FLOAT_EQ(m->color().a, 1.0f);
}

TEST_F(GameSceneTest, TheMainCameraDistanceFollowsTheScreenWhenItTurns) {
    struct Step {
        int w, h;
        float distance;  // m behind the ball
    };
    build(1280, 720);
    // The first step repeats the size of the build, and each later one turns the screen. 1280x720
    // and 1920x1080 both expect 7 m, so the shape counts and not the number of pixels.
    for (const Step& s :
         {Step{1280, 720, 7.0f}, Step{720, 1280, 5.0f}, Step{1920, 1080, 7.0f}, Step{1080, 1920, 5.0f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        rt.setScreenSize(s.w, s.h);
        rt.tick(kFrame);
        // The field is signed: 7 m behind the ball is stored as -7, while the measured distance
        // below is positive.
        EXPECT_FLOAT_EQ(CameraManager::share->cameraMainDistanceToBall, -s.distance);
        EXPECT_NEAR(cameraBehindBall(), s.distance, 1e-3f);
    }
}

}  // namespace
