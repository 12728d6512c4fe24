/*
 * Checks the match cameras: field of view, placement behind the ball and behind the goal, the
 * follow during a shot, the smooth turning, the intro flight and the switch to the back view. Each
 * test starts from a freshly loaded match stage, moves the ball or raises an event, and lets
 * frames run before it measures. The goal centre is the origin of the ground plane and the ball
 * lies at negative z, so looking toward the goal means looking along positive z.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "presentation/CameraManager.h"
#include "presentation/SmoothLookAt.h"
#include "presentation/SwitchCamera.h"
#include "tests/match/MatchStage.h"

using vx::Vec3;

namespace {

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

}  // namespace

// Loads the stage before each test. The accessors look the manager up on every call and
// dereference it unchecked, so they may be used only after load() has run.
class CameraManagerTest : public MatchStageTest {
protected:
    void SetUp() override { load(); }
    CameraManager& cameras() const { return *CameraManager::share; }
    vx::Transform& mainCamera() const { return cameras()._cameraMain->transform(); }
    SmoothLookAt& lookAt() const { return *cameras()._cameraMain->getComponent<SmoothLookAt>(); }
};

TEST_F(CameraManagerTest, FieldOfViewFollowsTheScreenShape) {
    auto& overlay = vx::GameObject::create("Overlay Camera").addComponent<vx::Camera>();
    overlay.setOrthographic(true);
    overlay.setFieldOfView(60.0f);
    // The extra camera joins the list the manager goes through, so the test shows that it is left
    // out for being orthographic and not for being unknown.
    cameras()._camerasMain.push_back(&overlay);
    struct Row {
        int w, h;
        float fov;
    };
    // Only a height greater than the width gives 40. A square screen counts as wide, and one more
    // pixel of height, 1000 x 1001, is enough to switch.
    for (const Row& r : std::vector<Row>{{1080, 1920, 40}, {1920, 1080, 30}, {1000, 1000, 30}, {1000, 1001, 40}}) {
        rt.setScreenSize(r.w, r.h);
        cameras().updateCameraFOV();
        EXPECT_EQ(cameras()._cameraMainComponent->fieldOfView(), r.fov) << r.w << "x" << r.h;
        EXPECT_EQ(cameras()._cameraBack->getComponent<vx::Camera>()->fieldOfView(), r.fov);
        EXPECT_EQ(overlay.fieldOfView(), 60.0f) << "orthographic cameras keep theirs";
    }
}

TEST_F(CameraManagerTest, ResetPlacesBothCamerasOnTheBallToGoalLine) {
    shoot().reset(0.0f, -20.0f);
    cameras().reset();
    const Vec3 b = ball().position();
    // A signed distance: added to the ball's z, it puts the camera behind the ball, farther from
    // the goal, only when it is negative.
    const float D = cameras().cameraMainDistanceToBall;
    EXPECT_LT(distance(mainCamera().position(), {0.0f, 1.7f, b.z + D}), 1e-4f);
    // Looking toward the goal and 6 degrees down, roughly (0, -0.105, 0.995).
    const Vec3 pitchedDown(0.0f, -std::sin(6.0f * vx::kDeg2Rad), std::cos(6.0f * vx::kDeg2Rad));
    EXPECT_LT(distance(mainCamera().forward(), pitchedDown), 1e-5f);
    EXPECT_LT(distance(mainCamera().right(), {1.0f, 0.0f, 0.0f}), 1e-5f) << "no roll";
    vx::Transform& back = cameras()._cameraBack->transform();
    EXPECT_LT(distance(back.position(), {0.0f, 4.0f, 18.31871f}), 1e-4f);
    EXPECT_LT(distance(back.forward(), glm::normalize(b - back.position())), 1e-5f);

    // From the side the same line: the camera stands behind the ball as seen from the goal centre.
    shoot().reset(5.0f, -20.0f);
    cameras().reset();
    const Vec3 side = ball().position();
    // The height is dropped so that the direction is level. For a ball at 5, -20 it is about
    // (0.243, 0, -0.970), which puts the back camera near (-4.44, 4, 17.77), on the far side of
    // the goal.
    const Vec3 away = glm::normalize(Vec3(side.x, 0.0f, side.z));
    const Vec3 expected = Vec3(side.x, 1.7f, side.z) - away * D;
    EXPECT_LT(distance(mainCamera().position(), expected), 1e-4f);
    EXPECT_LT(distance(back.position(), Vec3(0.0f, 4.0f, 0.0f) - away * 18.31871f), 1e-4f);
}

TEST_F(CameraManagerTest, TheShotFollowRisesTowardTheGoalOncePerShot) {
    placeBall(4.0f, -25.0f);
    const Vec3 p = ball().position();
    Shoot::EventShoot();
    EXPECT_TRUE(cameras()._isCameraMoving);
    EXPECT_EQ(lookAt().target, &shoot().transform());
    seconds(1.0f);
    // If the second start began a new follow, it would aim from this place and end near z = -4.
    // The expected end uses p, taken before the first shot: 0.8 of 4, -25 is 3.2, -20, at height
    // 5.
    ball().setPosition({0.0f, 1.0f, -5.0f});
    Shoot::EventShoot();  // a second start in the same turn changes nothing
    seconds(2.2f);
    EXPECT_LT(distance(mainCamera().position(), {p.x * 0.8f, 5.0f, p.z * 0.8f}), 1e-3f);
    EXPECT_FALSE(cameras()._tweenCamera.isActive());
}

TEST_F(CameraManagerTest, AResetStopsTheFollowAndTheTurning) {
    placeBall(0.0f, -22.0f);
    // Without gravity the ball keeps moving for the whole test, so a camera still following or
    // turning would show a difference in the exact comparisons at the end.
    ball().setUseGravity(false);
    ball().setVelocity({0.0f, 3.0f, 20.0f});
    Shoot::EventShoot();
    seconds(1.0f);
    ASSERT_TRUE(cameras()._tweenCamera.isActive());
    cameras().reset();
    EXPECT_FALSE(cameras()._tweenCamera.isActive());
    EXPECT_EQ(lookAt().target, nullptr);
    EXPECT_FALSE(cameras()._isCameraMoving);
    const Vec3 at = mainCamera().position();
    const vx::Quat facing = mainCamera().rotation();
    EXPECT_LT(distance(at, {ball().position().x, 1.7f, ball().position().z + cameras().cameraMainDistanceToBall}),
              1e-3f);
    seconds(1.0f);  // the ball flies on; the camera stays put
    EXPECT_EQ(mainCamera().position(), at);
    EXPECT_EQ(mainCamera().rotation(), facing);
}

TEST_F(CameraManagerTest, TheLookAtTurnsSmoothlyOrAtOnce) {
    vx::GameObject& target = vx::GameObject::create("Look Target");
    target.transform().setPosition(mainCamera().position() + Vec3(10.0f, 0.0f, 0.0f));
    lookAt().target = &target.transform();
    rt.tick(kFrame);
    const Vec3 wanted(1.0f, 0.0f, 0.0f);
    const float first = vx::angleBetween(mainCamera().forward(), wanted);
    // The target is at the right, far from where the camera faces, so the angle left after one
    // frame tells a gradual turn from a jump.
    EXPECT_GT(first, 5.0f) << "one frame turns only part of the way";
    seconds(2.0f);
    EXPECT_LT(vx::angleBetween(mainCamera().forward(), wanted), 0.5f);

    // The offset has length 5, so the direction expected below is (0, 3, -4) / 5 = (0, 0.6, -0.8).
    // With smoothing off a single frame must reach it.
    target.transform().setPosition(mainCamera().position() + Vec3(0.0f, 3.0f, -4.0f));
    lookAt().smooth = false;
    rt.tick(kFrame);
    EXPECT_LT(vx::angleBetween(mainCamera().forward(), {0.0f, 0.6f, -0.8f}), 0.01f) << "faces the target";
}

TEST_F(CameraManagerTest, TheIntroFlightEndsOnTheTargetThenRaisesItsEvents) {
    vx::GameObject& spot = vx::GameObject::create("Intro End");
    spot.transform().setPosition({3.0f, 2.0f, -24.0f});
    spot.transform().setEulerAngles({8.0f, -10.0f, 0.0f});
    std::vector<std::string> order;
    const auto b = CameraManager::EventBeginIntroMovement.add([&] { order.push_back("begin"); });
    const auto e = CameraManager::EventEndIntroMovement.add([&] { order.push_back("end"); });
    cameras().introMovement([&] { order.push_back("callback"); }, spot);
    EXPECT_LT(distance(mainCamera().position(), {0.0f, 1.5f, -60.0f}), 1e-4f);
    float highest = 0.0f;
    // Runs a little over six seconds of frames, and records the greatest height on the way since
    // the end position alone does not tell the path.
    for (float t = 0.0f; t < 6.2f; t += kFrame) {
        rt.tick(kFrame);
        highest = std::max(highest, mainCamera().position().y);
    }
    // The events are static and the handlers refer to the local order, so they must be removed
    // before the test returns.
    CameraManager::EventBeginIntroMovement.remove(b);
    CameraManager::EventEndIntroMovement.remove(e);
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "callback", "end"}));
    EXPECT_LT(distance(mainCamera().position(), spot.transform().position()), 1e-3f);
    EXPECT_LT(vx::angleBetween(mainCamera().forward(), spot.transform().forward()), 0.01f);
    // The flight starts at height 1.5 and ends at 2, so a straight path would not rise above 2.
    EXPECT_GT(highest, 5.0f) << "a curve over the middle point, not a straight line";
}

TEST_F(CameraManagerTest, SwitchingToTheBackViewSeesThroughTheKeeperAndTheNet) {
    SwitchCamera& sw = *SwitchCamera::share;
    sw._matGK1 = vx::Material::create("Diffuse", nullptr, {0.2f, 0.3f, 0.4f, 1.0f});
    sw._matGK2 = vx::Material::create("Diffuse");
    sw._matGK3 = vx::Material::create("Diffuse");
    EXPECT_TRUE(sw.IsFront());
    sw.IsFront(false);
    // Multiplying twice would leave an alpha of 0.4 * 0.4 = 0.16, so the second call tells the two
    // apart.
    sw.IsFront(false);  // set, not multiplied
    EXPECT_FALSE(sw._cameraFront->activeSelf());
    EXPECT_TRUE(sw._cameraBack->activeSelf());
    EXPECT_EQ(sw._matGK3->shaderName(), "Transparent/Diffuse");
    for (vx::Material* m : {sw._matGK1.get(), sw._matGK2.get(), sw._matGK3.get(), sw._matNetGoal.get()})
        EXPECT_FLOAT_EQ(m->color().a, 0.4f);
    EXPECT_EQ(vx::Vec3(sw._matGK1->color()), Vec3(0.2f, 0.3f, 0.4f)) << "the colour itself is kept";
    // Giving up the keeper's role must bring back the front camera, the plain shader and the full
    // alpha of the net.
    sw.OnToggle_BeGoalKeeper(false);
    EXPECT_TRUE(sw.IsFront());
    EXPECT_EQ(sw._matGK3->shaderName(), "Diffuse");
    EXPECT_FLOAT_EQ(sw._matNetGoal->color().a, 1.0f);
    EXPECT_TRUE(sw._cameraFront->activeSelf());
    EXPECT_FALSE(sw._cameraBack->activeSelf());
}
