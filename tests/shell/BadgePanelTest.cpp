/*
 * Plays taps on a small title screen and checks the unread badge and the fading popup of the
 * messages panel, then the same kind of countdown on the achievement panel. The fixture builds the
 * widgets, hands them to the panel's public fields and ticks once so that it can start. A tap then
 * travels from the input through the layout to the object under that point, and the panel answers
 * by its name. Results are read from the active flags, the alpha values, the counter and the badge
 * sprites.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/AlphaController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "shell/Achivement.h"
#include "shell/Messages.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A title screen with the messages panel: the open button, the two entries with their dimmed
// twins, the back button and the badge.
class BadgePanelTest : public ::testing::Test {
protected:
    BadgePanelTest() {
        rt.beginBuild();
        Canvas& canvas = UiFactory::canvas("Canvas");
        Transform& root = canvas.transform();
        open = entry(root, "menu03_message", {-400, 0});
        badgeIn = &UiFactory::sprite(root, "badge_in", "ui_circle").gameObject();
        badgeOut = &UiFactory::sprite(root, "badge_out", "ui_circle").gameObject();
        pane = &UiFactory::container(root, "onoff").gameObject();
        pane->addComponent<AlphaController>();
        popup = &UiFactory::container(root, "Popup").gameObject();
        popup->addComponent<AlphaController>().alpha = 0.0f;
        // The popup starts both inactive and fully transparent, so opening it has to activate it
        // as well as fade it in.
        popup->setActive(false);
        Transform& p = popup->transform();
        heart = entry(p, "heart_normal", {0, 100});
        // Each dimmed twin lies exactly over its entry but starts inactive; reading the entry
        // swaps the two in place.
        heartDim = entry(p, "heart_dim", {0, 100}, false);
        coins = entry(p, "conis_normal", {0, -100});
        coinsDim = entry(p, "conis_dim", {0, -100}, false);
        back = entry(p, "button_back", {300, 250});

        panel = &GameObject::create("Messages").addComponent<Messages>();
        panel->heartNormal = heart;
        panel->heartDim = heartDim;
        panel->coinsNormal = coins;
        panel->conisDim = coinsDim;
        panel->list01Normal = &GameObject::create("list01");
        panel->list01Dim = &GameObject::create("list01 dim");
        panel->list02Normal = &GameObject::create("list02");
        panel->list02Dim = &GameObject::create("list02 dim");
        panel->Popup = popup;
        panel->onoffPaner = pane;
        panel->alramImageIn = badgeIn;
        panel->alramImageOut = badgeOut;
        panel->scrollBox = &GameObject::create("scroll");
        // The fields are filled before the build ends, so the panel finds them complete when it
        // starts.
        rt.endBuild();
        rt.tick(kFrame);
    }
    GameObject* entry(Transform& parent, const char* name, Vec2 at, bool shown = true) {
        Sprite& s = UiFactory::sprite(parent, name, "ui_button");
        s.place(Anchor::Center, at, {160, 80});
        s.setRaycastTarget(true);
        s.gameObject().setActive(shown);
        return &s.gameObject();
    }
    Vec2 centreOf(GameObject* go) {
        // Screen rectangles are valid only after a layout, and a test may ask for one before the
        // next frame has made it.
        rt.system<UiSystem>().layout();
        return go->getComponent<Widget>()->screenRect().center();
    }
    void tap(Vec2 at) {
        // Press and release fall in separate frames, so the panel sees each of them.
        rt.input().pointerDown(at);
        rt.tick(kFrame);
        rt.input().pointerUp(at);
        rt.tick(kFrame);
    }
    void runFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.1 s gives 66 frames, where plain truncation
        // could lose one to rounding.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) rt.tick(kFrame);
    }
    const std::string& spriteOf(GameObject* go) { return go->getComponent<Sprite>()->spriteName(); }

    Runtime rt;
    Messages* panel = nullptr;
    // The scene owns these objects; the pointers go stale once the panel destroys one, as happens
    // to both badges.
    GameObject *open, *badgeIn, *badgeOut, *pane, *popup, *heart, *heartDim, *coins, *coinsDim, *back;
};

TEST_F(BadgePanelTest, OpeningShowsThePopupAndFadesItIn) {
    tap(centreOf(open));
    EXPECT_TRUE(popup->activeSelf());
    runFor(1.0f);
    // The fixture never sets the two alpha fields; the panel takes them from the controllers on
    // the popup and the pane.
    EXPECT_FLOAT_EQ(panel->popUpAlpha->alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->panneAlpha->alpha, 0.0f);
    EXPECT_FLOAT_EQ(popup->getComponent<Widget>()->alpha(), 1.0f);

    tap(centreOf(back));
    // Closing only begins the fade: the popup stays active until it has faded out, within 1.1 s.
    EXPECT_TRUE(popup->activeSelf());
    runFor(1.1f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(panel->panneAlpha->alpha, 1.0f);
}

TEST_F(BadgePanelTest, BadgeCountsDownOncePerEntryAndGoesWhenBothAreRead) {
    tap(centreOf(open));
    runFor(1.0f);
    // Kept from before the tap, because the same point must be hit again once the heart is hidden.
    const Vec2 heartAt = centreOf(heart);
    tap(heartAt);
    EXPECT_EQ(panel->alramTime, 1);
    EXPECT_FALSE(heart->activeSelf());
    EXPECT_TRUE(heartDim->activeSelf());
    EXPECT_EQ(spriteOf(badgeIn), "count_01@sprite");
    EXPECT_EQ(spriteOf(badgeOut), "message_alram_01@sprite");

    tap(heartAt);  // the dimmed twin is there now: it does not count again
    EXPECT_EQ(panel->alramTime, 1);

    tap(centreOf(coins));
    EXPECT_EQ(panel->alramTime, 0);
    EXPECT_TRUE(coinsDim->activeSelf());
    // Destroyed objects leave the scene with the next tick, so the search by name has to wait for
    // it.
    rt.tick(kFrame);
    EXPECT_EQ(GameObject::find("badge_in"), nullptr);
    EXPECT_EQ(GameObject::find("badge_out"), nullptr);
}

TEST_F(BadgePanelTest, TouchThatHitsNothingStillSettlesTheBadge) {
    // The badge picture follows the counter on any touch, even one in an empty corner; with a
    // count of 1 it shows the picture for one unread entry.
    panel->alramTime = 1;
    tap({5, 5});
    EXPECT_EQ(spriteOf(badgeOut), "message_alram_01@sprite");
}

TEST(AchivementTest, TestsItsOwnNamesAndKeepsItsInnerBadge) {
    Runtime rt;
    rt.beginBuild();
    Canvas& canvas = UiFactory::canvas("Canvas");
    Sprite& coins = UiFactory::sprite(canvas.transform(), "coins_btn", "ui_button");
    coins.setRaycastTarget(true);
    GameObject& badge = UiFactory::sprite(canvas.transform(), "badge", "ui_circle").gameObject();
    auto& panel = GameObject::create("Achivement").addComponent<Achivement>();
    // Only the entry and the outer badge are assigned, so the panel has to work with its other
    // fields left empty.
    panel.coinsNormal = &coins.gameObject();
    panel.alramImageOut = &badge;
    rt.endBuild();
    rt.tick(kFrame);
    rt.system<UiSystem>().layout();
    const Vec2 at = coins.screenRect().center();
    // The press alone counts the entry as read; no release is sent.
    rt.input().pointerDown(at);
    rt.tick(kFrame);
    EXPECT_EQ(panel.alramTime, 1);
    EXPECT_FALSE(coins.gameObject().activeSelf());
    EXPECT_EQ(badge.getComponent<Sprite>()->spriteName(), "achivement_alram_01@sprite");
}

}  // namespace
