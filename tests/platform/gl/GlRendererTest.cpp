#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
    int r, g, b;
};

// The pixel at screen point (x, y), origin bottom-left as the game counts pixels.
Rgb at(const Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    const std::uint8_t* p = image.pixel(px, py);
    return {p[0], p[1], p[2]};
}

// The brightest pixel within a few pixels of a point: a thin post need not hit the exact pixel.
Rgb brightestNear(const Image& image, Vec2 point, int reach = 3) {
    Rgb best{0, 0, 0};
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const Rgb c = at(image, point.x + dx, point.y + dy);
            if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
        }
    return best;
}

std::string str(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

}  // namespace

// Draws the Showcase scene through a real GL context (SDL's offscreen driver: no X server), ES and
// then desktop core, and checks what a fault in the renderer would break. Colours are judged by
// kind, not byte for byte.
class GlRendererTest : public testing::TestWithParam<bool> {};

TEST_P(GlRendererTest, ShowcaseShowsSkyGrassGoalFrameWallAndWidgets) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(kWidth, kHeight, 0, GetParam()), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    EXPECT_EQ(window->isGles(), GetParam()) << window->description();
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(kWidth, kHeight);
    content::registerScenes();
    ASSERT_TRUE(rt.loadScene("Showcase"));
    for (int i = 0; i < 30; ++i) rt.tick(1.0f / 60.0f);  // the ball still rests on its spot
    UiSystem* ui = rt.findSystem<UiSystem>();
    ASSERT_NE(ui, nullptr);
    renderer.render(kWidth, kHeight, &ui->drawList());
    const Image image = renderer.readPixels(kWidth, kHeight);
    ASSERT_EQ(image.width, kWidth);
    EXPECT_GT(renderer.stats().drawCalls, 20);
    EXPECT_LT(renderer.stats().triangles, 50000u) << "keep the scene light for software GL";

    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto screen = [&](Vec3 world) { return Vec2(camera->worldToScreenPoint(world)); };

    // Sky between the two top panels, blue or cloud-white, never green.
    for (float x : {450.0f, 640.0f, 830.0f}) {
        const Rgb sky = at(image, x, kHeight - 120.0f);
        EXPECT_GT(sky.b, 150) << str(sky);
        EXPECT_GE(sky.b, sky.g) << str(sky);
        EXPECT_GE(sky.b, sky.r) << str(sky);
    }
    // Grass in front of the ball.
    for (float x : {400.0f, 900.0f}) {
        const Rgb grass = at(image, x, 180.0f);
        EXPECT_GT(grass.g, grass.r + 30) << str(grass);
        EXPECT_GT(grass.g, grass.b + 30) << str(grass);
    }
    // The white frame of the goal where the camera projects the posts and the crossbar.
    for (const Vec3 p : {Vec3(-3.72f, 1.0f, 0.0f), Vec3(3.72f, 1.6f, 0.0f), Vec3(-2.0f, 2.5f, 0.0f)}) {
        const Rgb frame = brightestNear(image, screen(p));
        const int lo = std::min({frame.r, frame.g, frame.b}), hi = std::max({frame.r, frame.g, frame.b});
        EXPECT_GT(lo, 150) << "frame at " << p.x << "," << p.y << ": " << str(frame);
        EXPECT_LT(hi - lo, 30) << "white, not the grass or the crowd: " << str(frame);
    }
    // The red shirts of the wall stand right of the middle, where +x lies.
    const Vec2 wall = screen({2.0f, 1.2f, -9.0f});
    EXPECT_GT(wall.x, kWidth * 0.5f);
    const Rgb shirt = at(image, wall.x, wall.y);
    EXPECT_GT(shirt.r, shirt.g + 60) << str(shirt);
    // Widgets over the scene: the dark title panel at the top-left, the blue button at the bottom-right.
    const Rgb panel = at(image, 34.0f, kHeight - 34.0f);
    EXPECT_LT(panel.r, 70) << str(panel);
    EXPECT_GT(panel.b, panel.r) << str(panel);
    const Rgb button = at(image, kWidth - 190.0f, 116.0f);
    EXPECT_GT(button.b, 150) << str(button);
    EXPECT_GT(button.b, button.r + 60) << str(button);
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRendererTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Gles3" : "GlCore"; });
