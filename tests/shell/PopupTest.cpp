/*
 * Steps the pause button, the popups and the end effects through time and checks what is visible,
 * how large it is and how fast the game clock runs. The fixture builds a transparent black fade, a
 * hidden popup and a ButtonPause wired to both, then ticks once so that a test starts in a running
 * scene. Tests call the components or feed keys through the runtime, and use runFor to land just
 * before and just after a change.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "shell/ButtonPause.h"
#include "shell/FxParticle.h"
#include "shell/PopupManager.h"
#include "shell/starManager.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        // The fields are set between beginBuild and endBuild, so ButtonPause has fadeImage when it
        // looks up the Sprite behind it.
        rt.beginBuild();
        Canvas& canvas = UiFactory::canvas("Canvas");
        Sprite& fade = UiFactory::sprite(canvas.transform(), "Fade", "");
        fade.setColor({0, 0, 0, 0});
        popup = &UiFactory::container(canvas.transform(), "Pause Popup").gameObject();
        popup->setActive(false);
        pause = &GameObject::create("Pause").addComponent<ButtonPause>();
        pause->popUp = popup;
        pause->fadeImage = &fade.gameObject();
        rt.endBuild();
        sprite = &fade;
        rt.tick(kFrame);
    }
    void runFor(float seconds) {
        // The added half rounds to the nearest frame: 0.15 s gives 9.5, cut to 9 frames, where a
        // quotient of 8.999 alone would be cut to 8.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) rt.tick(kFrame);
    }

    Runtime rt;
    GameObject* popup = nullptr;
    ButtonPause* pause = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(PopupTest, PauseLetsTheGameRunWhileTheFadePlaysThenStopsTime) {
    EXPECT_EQ(pause->_sprite, sprite);
    pause->PopupOpen();
    EXPECT_TRUE(popup->activeSelf());
    runFor(0.15f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Now 15 frames, 0.25 s, after opening: the stop falls between 0.15 s and here.
    runFor(0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    pause->PopupClose();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->activeSelf());
    runFor(0.3f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
}

TEST_F(PopupTest, CloseSoonAfterOpenDropsThePendingStop) {
    pause->PopupOpen();
    // Six frames, short of the 0.15 s at which the test above still finds time running, so the
    // stop is still pending when the popup closes.
    runFor(0.1f);
    pause->PopupClose();
    runFor(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PopupTest, KeysAndLosingFocusOpenThePause) {
    rt.input().keyDown(Key::Escape);
    rt.tick(kFrame);
    rt.input().keyUp(Key::Escape);
    EXPECT_TRUE(pause->isOpen());
    // A key press toggles: P closes what Escape opened.
    rt.input().keyDown(Key::P);
    rt.tick(kFrame);
    rt.input().keyUp(Key::P);
    EXPECT_FALSE(pause->isOpen());
    rt.sendApplicationPause(true);
    EXPECT_TRUE(pause->isOpen());
    rt.sendApplicationPause(false);
    EXPECT_TRUE(pause->isOpen());  // the player resumes, not the window
}

TEST_F(PopupTest, PopupOpensWithAScaleTweenAndClosesAtOnce) {
    rt.beginBuild();
    GameObject& box = GameObject::create("Box");
    box.setActive(false);
    GameObject& content = GameObject::create("Content", &box.transform());
    content.transform().setLocalScale({0, 0, 0});
    auto& manager = GameObject::create("Popup Manager").addComponent<PopupManager>();
    manager.popUp = &content;
    manager.containBox = &box;
    rt.endBuild();
    manager.PopupOpen();
    EXPECT_TRUE(box.activeSelf());
    runFor(0.25f);
    // Exact equality: the tween has to land on 1, not merely come near it.
    EXPECT_EQ(content.transform().localScale(), Vec3(1, 1, 1));
    manager.PopupClose();
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(PopupTest, EndPopupLightSpinsClockwiseAndStarsAppearInTurn) {
    rt.beginBuild();
    GameObject& endPopup = GameObject::create("End Popup");
    endPopup.transform().setLocalScale({0, 0, 0});
    GameObject& light = GameObject::create("fx_effect");
    light.transform().setLocalScale({0, 0, 0});
    auto& fx = GameObject::create("Fx").addComponent<FxParticle>();
    fx.endPopup = &endPopup;
    fx.fxEffect = &light;
    GameObject& star1 = GameObject::create("Star 1");
    GameObject& star2 = GameObject::create("Star 2");
    star1.setActive(false);
    star2.setActive(false);
    auto& stars = GameObject::create("Stars").addComponent<starManager>();
    stars.starObj01 = &star1;
    stars.starObj02 = &star2;
    rt.endBuild();
    runFor(0.35f);
    EXPECT_TRUE(star1.activeSelf());
    EXPECT_FALSE(star2.activeSelf());
    runFor(0.2f);
    EXPECT_TRUE(star2.activeSelf());
    // 21, 12 and 27 frames make 60. The light turns 50 / 60 = 0.83 degrees a frame, so the 1.5
    // allowed below covers a slip of one frame but not of two.
    runFor(0.45f);  // 1 s
    EXPECT_NEAR(endPopup.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_LT(light.transform().localScale().x, 1.0f);
    // 50 degrees a second, clockwise: the z angle falls.
    EXPECT_NEAR(light.transform().localEulerAngles().z, 360.0f - 50.0f, 1.5f);
}

}  // namespace
