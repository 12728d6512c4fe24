#include "platform/gl/GlWarmUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

constexpr int kWidth = 320, kHeight = 180;

int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.rgba.size(), b.rgba.size()); i += 4)
        if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++differing;
    return differing;
}

}  // namespace

// The warm-up draws with every program before the frame's own drawing, in the frame's own
// framebuffer: a duel frame (sky, stadium, shadows, wall, widgets) must come out pixel for pixel as
// without it, whichever pairing went just before, and the warm-up must come to an end.
TEST(GlWarmUpTest, FramesAfterEachWarmUpStepLookExactlyAsWithout) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(kWidth, kHeight, 4), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(kWidth, kHeight);
    content::registerScenes();
    content::registerResources();
    ASSERT_TRUE(rt.loadScene("Game"));
    for (int i = 0; i < 60; ++i) rt.tick(1.0f / 60.0f);
    const UiDrawList* ui = &rt.system<UiSystem>().drawList();

    renderer.render(kWidth, kHeight, ui);
    const Image plain = renderer.readPixels(kWidth, kHeight);
    GlWarmUp warmUp;
    int frames = 0;
    while (!warmUp.done() && frames < 100) {
        warmUp.step(renderer);
        renderer.render(kWidth, kHeight, ui);
        ++frames;
        EXPECT_EQ(differingPixels(plain, renderer.readPixels(kWidth, kHeight)), 0) << "after warm-up frame " << frames;
    }
    EXPECT_TRUE(warmUp.done());
    EXPECT_GT(frames, 10) << "one pairing a frame";
}
