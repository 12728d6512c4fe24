#include <gtest/gtest.h>

#include <string>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/ui/UiSystem.h"

using namespace vx;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

}  // namespace

// The duel's wall of players and the shadows are drawn in instanced batches; every pixel must come
// out as when each item is drawn on its own, multisampled as the window draws, in both contexts.
class GlBatchingTest : public testing::TestWithParam<bool> {};

TEST_P(GlBatchingTest, BatchedDuelLooksExactlyAsDrawnItemByItem) {
    GlWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    options.tryGles = GetParam();
    std::string error;
    auto window = GlWindow::open(options, error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(kWidth, kHeight);
    content::registerScenes();
    content::registerResources();  // the kits: the wall's players in their team's shirts
    ASSERT_TRUE(rt.loadScene("Game"));
    for (int i = 0; i < 90; ++i) rt.tick(1.0f / 60.0f);  // the wall stands, the keeper waits
    const UiDrawList* ui = &rt.system<UiSystem>().drawList();

    renderer.setBatching(false);
    renderer.render(kWidth, kHeight, ui);
    const Image single = renderer.readPixels(kWidth, kHeight);
    const int singleDraws = renderer.stats().drawCalls;
    renderer.setBatching(true);
    renderer.render(kWidth, kHeight, ui);
    const Image batched = renderer.readPixels(kWidth, kHeight);
    EXPECT_LT(renderer.stats().drawCalls, singleDraws - 40) << "the wall's players and their shadows in batches";
    ASSERT_EQ(batched.rgba.size(), single.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < single.rgba.size(); i += 4)
        if (!std::equal(&single.rgba[i], &single.rgba[i] + 3, &batched.rgba[i])) ++differing;
    EXPECT_EQ(differing, 0) << "pixels that differ";
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlBatchingTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Gles3" : "GlCore"; });
