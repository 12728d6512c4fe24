#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

using test::UiTestScene;

// Two overlapping buttons, "Back" then "Front" (drawn later, so on top), and a hidden one over both.
struct Buttons : UiTestScene {
    Button* back = nullptr;
    Button* front = nullptr;
    Button* hidden = nullptr;
    std::vector<std::string> clicks;

    Buttons() {
        rt.beginBuild();
        back = &make("Back", {600, 360});
        front = &make("Front", {700, 360});
        hidden = &make("Hidden", {650, 360});
        rt.endBuild();
        hidden->gameObject().setActive(false);
        frame();
    }
    Button& make(const std::string& name, Vec2 centre) {
        Button& b = UiFactory::button(root(), name, name);
        b.widget()->place(Anchor::BottomLeft, centre - Vec2(100, 30), {200, 60});
        b.onClick.push_back([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST(PointerTest, ClickGoesToTheTopMostShownWidgetOnly) {
    struct Case {
        Vec2 at;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {{550, 360}, {"Back"}},   // only the back button is there
        {{650, 360}, {"Front"}},  // both, and the hidden one: the front one is on top
        {{780, 360}, {"Front"}},
        {{650, 500}, {}},  // nothing there
    };
    for (const Case& c : cases) {
        Buttons s;
        s.tap(c.at);
        EXPECT_EQ(s.clicks, c.clicked) << c.at.x << "," << c.at.y;
    }
}

// A button drawn 200 x 60 with a fingertip's touch size takes a press within 48 pixels of its
// centre up and down (at a canvas scale of 1), as far as it is drawn sideways, and no further.
TEST(PointerTest, TouchSizeGrowsTheAreaThatTakesThePress) {
    struct Case {
        Vec2 at;
        bool withTouch, clicked;
    };
    const Case cases[] = {
        {{600, 360 + 45}, false, false}, {{600, 360 + 45}, true, true}, {{600, 360 - 45}, true, true},
        {{600, 360 + 52}, true, false},  {{705, 360}, true, false},     {{695, 360}, false, true},
    };
    for (const Case& c : cases) {
        Buttons s;
        s.front->gameObject().setActive(false);
        if (c.withTouch) s.back->widget()->setTouchSize(Vec2(kFingertip));
        s.frame();
        s.tap(c.at);
        EXPECT_EQ(s.clicks.size(), c.clicked ? 1u : 0u) << c.at.x << "," << c.at.y << " " << c.withTouch;
    }
}

TEST(PointerTest, ClickFiresOnReleaseOverTheButtonItWasPressedOn) {
    Buttons s;
    s.press({550, 360});
    EXPECT_TRUE(s.clicks.empty());
    EXPECT_TRUE(s.back->isHeld());
    s.release({550, 360});
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Back"});
    EXPECT_FALSE(s.back->isHeld());

    // Pressed on one, released on the other: no click at all.
    s.clicks.clear();
    s.press({550, 360});
    s.drag({780, 360});
    EXPECT_FALSE(s.back->isHeld());  // the finger left it
    s.release({780, 360});
    EXPECT_TRUE(s.clicks.empty());

    // Sliding off and back on before the release still clicks.
    s.press({550, 360});
    s.drag({550, 600});
    s.drag({560, 360});
    EXPECT_TRUE(s.back->isHeld());
    s.release({560, 360});
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Back"});
}

TEST(PointerTest, PressOnTheLabelGoesToItsButton) {
    Buttons s;
    const Rect label =
        GameObject::find("Front")->transform().find("Label")->gameObject().getComponent<Label>()->screenRect();
    s.tap(label.center());
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Front"});
}

TEST(PointerTest, HiddenOrSwitchedOffButtonsTakeNothing) {
    Buttons s;
    s.front->gameObject().setActive(false);
    s.back->setInteractable(false);
    s.tap({650, 360});  // the switched-off back button still blocks what lies below, and clicks nothing
    EXPECT_TRUE(s.clicks.empty());
    EXPECT_TRUE(s.ui().pointerOverUi());

    // A button hidden while held hears nothing of the release.
    s.back->setInteractable(true);
    s.press({550, 360});
    s.back->gameObject().setActive(false);
    s.release({550, 360});
    EXPECT_TRUE(s.clicks.empty());
}

TEST(PointerTest, PanelBlocksButtonsBehindIt) {
    Buttons s;
    s.rt.beginBuild();
    Sprite& popup = UiFactory::panel(s.root(), "Popup");
    popup.stretch();
    s.rt.endBuild();
    s.tap({550, 360});
    EXPECT_TRUE(s.clicks.empty());
    popup.gameObject().setActive(false);
    s.tap({550, 360});
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Back"});
}

TEST(PointerTest, PressOverUiIsConsumedUntilItsRelease) {
    Buttons s;
    s.press({550, 360});
    EXPECT_TRUE(s.ui().pointerOverUi());
    EXPECT_TRUE(s.ui().consumedPointer());
    s.drag({100, 100});  // dragged off the button: still the UI's press
    EXPECT_FALSE(s.ui().pointerOverUi());
    EXPECT_TRUE(s.ui().consumedPointer());
    s.release({100, 100});
    EXPECT_TRUE(s.ui().consumedPointer());  // the release frame still belongs to it
    s.frame();
    EXPECT_FALSE(s.ui().consumedPointer());

    s.press({100, 100});  // a press on the pitch is the game's
    EXPECT_FALSE(s.ui().consumedPointer());
    s.drag({550, 360});
    EXPECT_FALSE(s.ui().consumedPointer());
    EXPECT_FALSE(s.back->isHeld());
    s.release({550, 360});
    EXPECT_TRUE(s.clicks.empty());
}

// The query is answered during the components' per-frame hooks, before the widget system's own step.
struct SwipeReader : Component {
    bool sawPress = false, pressOnUi = false;
    void update() override {
        if (!Input::getMouseButtonDown()) return;
        sawPress = true;
        pressOnUi = Runtime::current().system<UiSystem>().consumedPointer();
    }
};

TEST(PointerTest, ConsumedPointerIsKnownInTheFrameOfThePress) {
    Buttons s;
    auto& reader = GameObject::create("Reader").addComponent<SwipeReader>();
    s.press({550, 360});
    EXPECT_TRUE(reader.sawPress);
    EXPECT_TRUE(reader.pressOnUi);
}

TEST(PointerTest, HeldButtonIsHeldInEveryFrameOfThePress) {
    Buttons s;
    s.press({550, 360});
    for (int i = 0; i < 3; ++i) {
        s.frame();
        EXPECT_TRUE(s.back->isHeld());
        EXPECT_FALSE(s.front->isHeld());
    }
    s.release({550, 360});
    EXPECT_FALSE(s.back->isHeld());
}

TEST(PointerTest, PressedButtonIsTinted) {
    Buttons s;
    const Vec4 normal = s.ui().drawList().quads.front().color;
    s.press({550, 360});
    const Vec4 pressed = s.ui().drawList().quads.front().color;
    EXPECT_LT(pressed.r, normal.r);
    s.release({550, 360});
    s.rt.input().pointerMove({0, 0});
    s.frame();
    EXPECT_EQ(s.ui().drawList().quads.front().color, normal);
}

}  // namespace
}  // namespace vx
