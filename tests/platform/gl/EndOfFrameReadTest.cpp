/*
 * Checks that a routine waiting for the end of a frame can read back the pixels drawn in that same
 * frame. Each tick sets a background colour, draws the scene through the renderer and then resumes
 * the routine, which records the middle pixel. The test needs a real GL context and is skipped
 * where no window opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawSystem.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

constexpr int kSize = 64;
const Vec4 kColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

// Paints the camera's background a new colour in each frame's after-frame hook, and reads the
// window back in an end-of-frame routine.
struct Painter : Component {
    Camera* camera = nullptr;
    GlRenderer* renderer = nullptr;
    int frame = 0;
    std::vector<std::string> seen;  // "r,g,b" of the middle pixel, one per frame

    // Uses the count before the routine raises it, so the colour set and the pixel recorded belong
    // to the same frame.
    void lateUpdate() override { camera->setBackgroundColor(kColors[frame % 3]); }
    Routine readEveryFrame() {
        for (;;) {
            co_await endOfFrame();
            const Image image = renderer->readPixels(kSize, kSize);
            const std::uint8_t* p = image.pixel(kSize / 2, kSize / 2);
            seen.push_back(std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]));
            ++frame;
        }
    }
};

}  // namespace

TEST(EndOfFrameReadTest, AnEndOfFrameRoutineSeesTheFrameJustDrawn) {
    std::string error;
    // Declared before the renderer and so destroyed after it, which keeps the context alive for as
    // long as the renderer.
    auto window = GlWindow::open(test::hiddenWindow(kSize, kSize), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(kSize, kSize);
    rt.system<DrawSystem>().setDraw([&] { renderer.render(kSize, kSize, nullptr); });
    GameObject& go = GameObject::create("Camera");
    Camera& camera = go.addComponent<Camera>();
    camera.setClearFlags(Camera::Clear::Color);
    Painter& painter = go.addComponent<Painter>();
    painter.camera = &camera;
    painter.renderer = &renderer;
    painter.startRoutine(painter.readEveryFrame());
    for (int i = 0; i < 3; ++i) {
        rt.tick(1.0f / 60.0f);
        // Swapped only after the tick has read the pixels, as a swap can leave the back buffer
        // undefined.
        window->swap();
    }
    EXPECT_EQ(painter.seen, (std::vector<std::string>{"255,0,0", "0,255,0", "0,0,255"}));
}
