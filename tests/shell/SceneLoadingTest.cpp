/*
 * Runs the logo screen, the loading screen, the fixed scene loads and the progress bars frame by
 * frame and checks what they show, log and load. The fixture registers one scene, kTarget, for the
 * loads that should succeed, and captures the log, where a failed load leaves its trace. The logo
 * test walks along a timeline and looks shortly before and shortly after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiAnimator.h"
#include "platform/ui/UiFactory.h"
#include "shell/LoadLevel.h"
#include "shell/LoadingScript.h"
#include "shell/ProgressManager.h"
#include "shell/ZoltLoadingManager.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* kTarget = "Logo Test Target";

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        // The object made here is how a test tells that the scene was really built, not just named
        // active.
        Runtime::registerScene(kTarget, [] { GameObject::create("Loaded"); });
    }
    void runFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) rt.tick(kFrame);
    }
    bool targetLoaded() { return rt.activeSceneName() == kTarget; }

    Runtime rt;
    LogCapture log;
};

TEST_F(SceneLoadingTest, LogoScreenShowsItsTextThenLoadsTheNextSceneFromThreeSeconds) {
    rt.beginBuild();
    GameObject& panel = GameObject::create("Logo Panel");
    auto& animator = panel.addComponent<UiAnimator>();
    // Collects the states in the order they are played; a state played twice would show up twice.
    std::string played;
    animator.addState("Panel Open", [&](GameObject&) { played += "open;"; });
    animator.addState("Panel Close", [&](GameObject&) { played += "close;"; });
    GameObject& text = GameObject::create("Text");
    text.setActive(false);
    GameObject& loading = GameObject::create("Loading");
    loading.setActive(false);
    auto& logo = GameObject::create("Logo").addComponent<ZoltLoadingManager>();
    logo.logoAnimator = &animator;
    logo.textObject = &text;
    logo.loadingAnim = &loading;
    logo.nextScene = kTarget;
    rt.endBuild();

    rt.tick(kFrame);
    EXPECT_EQ(played, "open;");
    // The tick above is already one frame, so 1 + 26 = 27 frames bring the clock to 0.45 s.
    runFor(0.45f - kFrame);
    EXPECT_FALSE(text.activeSelf());
    runFor(0.1f);  // 0.55 s
    EXPECT_TRUE(text.activeSelf());
    runFor(2.2f);  // 2.75 s
    EXPECT_EQ(played, "open;");
    runFor(0.1f);  // 2.85 s
    EXPECT_EQ(played, "open;close;");
    EXPECT_FALSE(loading.activeSelf());
    runFor(0.1f);  // 2.95 s
    EXPECT_FALSE(log.contains("App Tracking Transparency"));
    EXPECT_FALSE(targetLoaded());
    runFor(0.1f);  // 3.05 s: the load has begun and finishes over a few frames
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_EQ(log.count("Plavo iOS Support: App Tracking Transparency status not checked, because the platform is "
                        "not iOS."),
              1u);
    runFor(0.2f);
    EXPECT_TRUE(targetLoaded());
    EXPECT_NE(GameObject::find("Loaded"), nullptr);
}

TEST_F(SceneLoadingTest, TrackingAnswerIsLoggedAndLoads) {
    auto& logo = GameObject::create("Logo").addComponent<ZoltLoadingManager>();
    logo.nextScene = kTarget;
    rt.tick(kFrame);
    // The scene is up within 0.2 s of the answer, long before the three seconds of the logo
    // screen, so the answer itself starts the load.
    logo.AuthorizationTrackingReceived(3);
    runFor(0.2f);
    EXPECT_TRUE(log.contains("Tracking status received: 3"));
    EXPECT_TRUE(targetLoaded());
}

TEST_F(SceneLoadingTest, LoadingScreenDressesItsArtInTheDeviceLanguageAndLogsProgress) {
    rt.setSystemLanguage("German");
    rt.beginBuild();
    Canvas& canvas = UiFactory::canvas("Canvas");
    Sprite& loading = UiFactory::sprite(canvas.transform(), "loading", "loading_English");
    Sprite& title = UiFactory::sprite(canvas.transform(), "title", "menu_English");
    GameObject::create("Loader").addComponent<LoadingScript>();
    rt.endBuild();
    rt.tick(kFrame);
    // Only the part after the underscore changes, so one device language fits pictures with
    // different beginnings.
    EXPECT_EQ(loading.spriteName(), "loading_German");
    EXPECT_EQ(title.spriteName(), "menu_German");
    EXPECT_TRUE(log.contains("Loading Start"));
    EXPECT_FALSE(log.contains("Loading progress: "));  // no "Menu" here: the screen stays
}

TEST_F(SceneLoadingTest, FixedSceneNamesThatNoBuildHasAreLoggedAndTheSceneRunsOn) {
    auto& loader = GameObject::create("Loader").addComponent<LoadLevel>();
    rt.tick(kFrame);
    const std::string before = rt.activeSceneName();
    // Set away from 1 so that the reset can be seen below; it happens although the title scene
    // itself fails to load.
    Time::setTimeScale(0.5f);
    loader.LoadPlay();
    loader.LoadStage();
    loader.LoadTitle();
    loader.LoadEndpopup();
    loader.LoadAnimation();
    rt.tick(kFrame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);  // the title load resets time first
    EXPECT_EQ(rt.activeSceneName(), before);
    EXPECT_NE(GameObject::find("Loader"), nullptr);
    for (const char* name : {"02_Play", "03_Stage", "01_Title", "04_Endpopup", "05_Animation"})
        EXPECT_TRUE(log.contains(std::string("Scene '") + name + "' couldn't be loaded")) << name;
}

TEST_F(SceneLoadingTest, BarsSwingBetweenTheBottomAndFullOnTheirOwnPeriod) {
    rt.beginBuild();
    Canvas& canvas = UiFactory::canvas("Canvas");
    Slider& green = UiFactory::slider(canvas.transform(), "green");
    Slider& loadingBar = UiFactory::slider(canvas.transform(), "loading");
    green.setValue(0.0f);
    loadingBar.setValue(0.0f);
    auto& bars = GameObject::create("Bars").addComponent<ProgressManager>();
    bars.greenBar = &green.gameObject();
    bars.loadingBar = &loadingBar.gameObject();
    rt.endBuild();
    // Checked before the first tick: the sliders are looked up by the end of the build. No yellow
    // bar is given, so its pointer stays null and the ticks below have to cope with that.
    EXPECT_EQ(bars.greenbarTimer, &green);
    EXPECT_EQ(bars.yellowbarTimer, nullptr);

    // Green rises over its 1.2 s and falls back over the same time; the loading bar takes 3 s.
    float peak = 0.0f;
    int frame = 0;
    // Ends about 0.4 s into green's fall, when the loading bar has had little more than half of
    // its 3 s.
    for (; frame < static_cast<int>(1.6f / kFrame); ++frame) {
        rt.tick(kFrame);
        peak = std::max(peak, green.value());
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    EXPECT_LT(loadingBar.value(), 0.9f);
    EXPECT_LT(green.value(), 1.0f);
    float low = 1.0f;
    // Goes on from the same frame count, so it covers 1.6 s to 3 s and with it green's lowest
    // point at 2.4 s. That point is 0.01, and the tolerance of 0.005 rules out a bar that drops to
    // 0.
    for (; frame < static_cast<int>(3.0f / kFrame); ++frame) {
        rt.tick(kFrame);
        low = std::min(low, green.value());
    }
    EXPECT_NEAR(low, 0.01f, 0.005f);
}

}  // namespace
