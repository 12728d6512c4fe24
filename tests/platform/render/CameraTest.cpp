/*
 * Checks the camera's conversions between pixels, rays and world points, and the choice of the
 * main camera. The conversion tests fix the screen at 1280 by 720, so its centre is (640, 360),
 * and run perspective and orthographic cameras through the same checks. The last test hides
 * cameras one after another and watches both the main camera and the active list. A Runtime is
 * made first in each test, before any camera object.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

using namespace vx;

namespace {

// Sets both the orthographic size and the field of view whatever the mode, so callers choose the
// projection with the flag alone.
Camera& makeCamera(const Vec3& position, const Vec3& euler, bool ortho = false) {
    GameObject& go = GameObject::create("Camera");
    go.transform().setPosition(position);
    go.transform().setEulerAngles(euler);
    Camera& cam = go.addComponent<Camera>();
    cam.setOrthographic(ortho);
    cam.setOrthographicSize(4.0f);
    cam.setFieldOfView(30.0f);
    return cam;
}

}  // namespace

TEST(CameraTest, ScreenPointRayAndWorldToScreenAgree) {
    Runtime rt;
    rt.setScreenSize(1280, 720);
    struct Case {
        Vec3 position, euler;
        bool ortho;
    } cases[] = {
        {{0, 1.7f, -25}, {3, 0, 0}, false},
        {{4, 3, 10}, {10, 200, 0}, false},  // behind the goal, looking back
        {{0, 0, -10}, {0, 0, 0}, true},
        {{2, 5, 1}, {30, 45, 0}, true},
    };
    // The centre, two opposite corners and one point off both axes, so a flipped or swapped axis
    // shows up.
    const Vec2 pixels[] = {{640, 360}, {0, 0}, {1280, 720}, {100, 650}};
    for (const Case& c : cases) {
        Camera& cam = makeCamera(c.position, c.euler, c.ortho);
        for (const Vec2 px : pixels) {
            const Ray ray = cam.screenPointToRay(px);
            // Unit length makes d below a true distance along the ray.
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Points at both distances must land on the pixel the ray came from. The z that comes
            // with the pixel then has to be enough to find the same world point again.
            for (float d : {1.0f, 12.0f}) {
                const Vec3 screen = cam.worldToScreenPoint(ray.origin + ray.direction * d);
                EXPECT_NEAR(screen.x, px.x, 0.05f) << "ortho " << c.ortho << " at " << d;
                EXPECT_NEAR(screen.y, px.y, 0.05f) << "ortho " << c.ortho << " at " << d;
                EXPECT_GT(screen.z, 0.0f) << "in front of the camera";
                const Vec3 back = cam.screenToWorldPoint(screen);
                EXPECT_NEAR(glm::distance(back, ray.origin + ray.direction * d), 0.0f, 1e-3f);
            }
        }
    }
}

TEST(CameraTest, RightOfTheCameraIsRightOnScreen) {
    // A left-handed world: seen along +z, +x is on the right and +y up; turned round, -x is on the right.
    Runtime rt;
    rt.setScreenSize(1280, 720);
    struct Case {
        float yaw;
        Vec3 point;
        bool right, up;
    } cases[] = {
        {0, {2, 0, 10}, true, false},    {0, {-2, 1, 10}, false, true},  {180, {2, 0, -10}, false, false},
        {180, {-2, 1, -10}, true, true}, {90, {10, 0, -2}, true, false},  // looking along +x, -z is to the right
    };
    for (bool ortho : {false, true}) {
        for (const Case& c : cases) {
            // At height 0.5 the camera sees points at y = 0 below the centre and those at y = 1
            // above it.
            Camera& cam = makeCamera({0, 0.5f, 0}, {0, c.yaw, 0}, ortho);
            const Vec3 s = cam.worldToScreenPoint(c.point);
            EXPECT_EQ(s.x > 640.0f, c.right) << "yaw " << c.yaw << " ortho " << ortho;
            // Screen y grows upward, so a point above the camera's axis has y over 360.
            EXPECT_EQ(s.y > 360.0f, c.up) << "yaw " << c.yaw << " ortho " << ortho;
            // The projection keeps the same sense: clip-space x grows to the right.
            const Vec4 clip = cam.viewProjectionMatrix() * Vec4(c.point, 1.0f);
            // Clip x is divided by w before its sign is read; zero is the middle column, 640 in
            // pixels.
            EXPECT_EQ(clip.x / clip.w > 0.0f, c.right);
        }
    }
}

TEST(CameraTest, MainPrefersTheTaggedShownCamera) {
    Runtime rt;
    Camera& first = makeCamera({0, 0, 0}, {0, 0, 0});
    Camera& tagged = makeCamera({0, 0, 0}, {0, 0, 0});
    tagged.gameObject().setTag("MainCamera");
    tagged.setDepth(-1.0f);
    EXPECT_EQ(Camera::main(), &tagged);
    std::vector<Camera*> active;
    Camera::activeCameras(active);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active.front(), &tagged) << "lowest depth draws first";
    // Hidden through its object here, and the other camera through its component below; either way
    // it no longer counts as main, and an untagged camera can stand in.
    tagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The vector still holds the two cameras from the first call, so the call must clear it and
    // not just append.
    Camera::activeCameras(active);
    EXPECT_TRUE(active.empty());
}
