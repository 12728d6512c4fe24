#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/MainLoopStep.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiSystem.h"
#include "presentation/SwitchCamera.h"
#include "tests/platform/gl/HiddenWindow.h"

using namespace vx;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;

// Draws the frame item by item and batched; every pixel must match. Gives the batched frame's draw calls.
int expectSamePicture(GlRenderer& renderer, const UiDrawList* ui, const std::string& moment, int fewerDrawsAtLeast) {
    renderer.setBatching(false);
    renderer.render(kWidth, kHeight, ui);
    const Image single = renderer.readPixels(kWidth, kHeight);
    const int singleDraws = renderer.stats().drawCalls;
    renderer.setBatching(true);
    renderer.render(kWidth, kHeight, ui);
    const Image batched = renderer.readPixels(kWidth, kHeight);
    const int draws = renderer.stats().drawCalls;
    EXPECT_LT(draws, singleDraws - fewerDrawsAtLeast) << moment << ": the wall's players and their shadows in batches";
    EXPECT_EQ(batched.rgba.size(), single.rgba.size());
    if (batched.rgba.size() != single.rgba.size()) return draws;
    int differing = 0;
    for (std::size_t i = 0; i < single.rgba.size(); i += 4)
        if (!std::equal(&single.rgba[i], &single.rgba[i] + 3, &batched.rgba[i])) ++differing;
    EXPECT_EQ(differing, 0) << moment << ": pixels that differ";
    return draws;
}

}  // namespace

// The duel is drawn in instanced batches (the wall's players, the shadows) and in an order of its
// own; every pixel must come out as when each item is drawn on its own, in the list's order,
// multisampled as the window draws, in both contexts: as the wall waits for the player's kick, and
// from the back camera during the computer's kick, the busiest frames (every one under 100 draws).
class GlBatchingTest : public testing::TestWithParam<bool> {};

TEST_P(GlBatchingTest, BatchedDuelLooksExactlyAsDrawnItemByItem) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(kWidth, kHeight, 4, GetParam()), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    Runtime rt;
    rt.setScreenSize(kWidth, kHeight);
    content::registerScenes();
    content::registerResources();  // the kits: the wall's players in their team's shirts
    ASSERT_TRUE(rt.loadScene("Game"));
    for (int i = 0; i < 90; ++i) rt.tick(kDt);  // the wall stands, the keeper waits
    const UiDrawList* ui = &rt.system<UiSystem>().drawList();
    expectSamePicture(renderer, ui, "the player's kick", 40);

}

TEST_P(GlBatchingTest, TheBackCameraOnTheComputersKickLooksExactlyAsDrawnItemByItem) {
    std::string error;
    auto window = GlWindow::open(test::hiddenWindow(kWidth, kHeight, 4, GetParam()), error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    GlRenderer renderer;
    ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;

    // `valdorix --scene Game --autoplay --seed 3`: the bot takes the player's kick, then the
    // computer kicks (from 5.4 s, the kick at 7.4 s) and the back camera looks on.
    const std::string dir = testing::TempDir() + "/batching-" + std::to_string(::getpid()) + (GetParam() ? "-es" : "-core");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto options = parseCommandLine({"--scene", "Game", "--autoplay", "--seed", "3", "--data-dir", dir}, error);
    ASSERT_TRUE(options) << error;
    ScriptedRun scripted;
    ASSERT_TRUE(scripted.open(*options, error)) << error;
    Runtime rt;
    rt.setScreenSize(kWidth, kHeight);
    content::hearNoSound();
    ASSERT_TRUE(startGame(rt, *options, Paths::resolve(dir), options->seed));
    MainLoopStep step(scripted);
    const UiDrawList* ui = &rt.system<UiSystem>().drawList();
    for (const double at : {6.5, 7.45, 8.2, 9.5}) {  // the run-up, the kick, the ball in flight, the end
        while (rt.time().time < at) ASSERT_TRUE(step.run(rt, kDt, error)) << error;
        const std::string moment = "the computer's kick at " + std::to_string(at) + " s";
        ASSERT_TRUE(SwitchCamera::share && !SwitchCamera::share->IsFront()) << moment << ": the back camera";
        const int draws = expectSamePicture(renderer, ui, moment, 20);
        EXPECT_LT(draws, 100) << moment;
    }
    Resources::reset();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlBatchingTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Gles3" : "GlCore"; });
