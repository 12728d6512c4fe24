/*
 * Checks the widgets that hold a value: slider, progress bar, toggle and drop-down. The tests set
 * the value from code or through the scene's pointer helpers, then compare the state with what the
 * change callbacks reported. The rule they share is that a change is reported once, while setting
 * the same value again or using a WithoutNotify setter reports nothing. Pointer positions are
 * screen pixels with y upward, on the default 1280 x 720 screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

using test::UiTestScene;

TEST(SliderTest, ValueIsClampedAndOnlyAChangeIsReported) {
    struct Case {
        float set, value;
        bool reported;
    };
    // The rows run in order on one slider, so each starts from the value the row before it left.
    // After -0.5 is clamped to 0, for example, -2 clamps to 0 again and must not be reported.
    const Case cases[] = {{0.25f, 0.25f, true}, {0.25f, 0.25f, false}, {-0.5f, 0.0f, true},
                          {-2.0f, 0.0f, false}, {1.7f, 1.0f, true},    {1.0f, 1.0f, false}};
    UiTestScene s;
    s.rt.beginBuild();
    Slider& slider = UiFactory::slider(s.root(), "Slider");
    s.rt.endBuild();
    std::vector<float> reports;
    slider.onValueChanged.push_back([&](float v) { reports.push_back(v); });
    for (const Case& c : cases) {
        reports.clear();
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value) << c.set;
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << c.set;
    }
}

TEST(SliderTest, PressAndDragSetTheValueUnderThePointer) {
    UiTestScene s;
    s.rt.beginBuild();
    Slider& slider = UiFactory::slider(s.root(), "Slider");
    slider.widget()->place(Anchor::BottomLeft, {100, 100}, {424, 24});
    s.rt.endBuild();
    s.frame();
    // The handle's centre runs from 112 to 512 (the track inset by half the pill's height).
    const float left = 112.0f, width = 400.0f;
    // A quarter of the way is 112 + 100 = 212, which must read 0.25. The last drag goes to 912,
    // far past the end at 512, and is held at 1.
    s.press({left + width * 0.25f, 112});
    EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
    s.drag({left + width * 0.75f, 140});  // off the track vertically still drags
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    s.drag({left + width * 2.0f, 112});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    s.release({0, 112});  // letting go does not move it
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST(SliderTest, ProgressBarShowsTheValueAndLetsThePointerThrough) {
    UiTestScene s;
    s.rt.beginBuild();
    int clicks = 0;
    Button& behind = UiFactory::button(s.root(), "Behind", "");
    behind.widget()->place(Anchor::Center, {0, 0}, {400, 100});
    behind.onClick.push_back([&] { ++clicks; });
    // The bar is created after the button and covers its middle, so the tap at the centre reaches
    // the button only if the bar lets it pass.
    ProgressBar& bar = UiFactory::progressBar(s.root(), "Bar");
    bar.widget()->place(Anchor::Center, {0, 0}, {306, 24});
    bar.setValue(0.5f);
    s.rt.endBuild();
    s.frame();
    const Rect fill = bar.fill()->screenRect();
    // The bar is 306 wide around x = 640 and its fill is inset by 3 on each side, running from 490
    // to 790 when full. Half of that 300 ends at 640.
    EXPECT_NEAR(fill.min.x, 640 - 150, 0.01f);
    EXPECT_NEAR(fill.max.x, 640, 0.01f);
    s.tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST(ToggleTest, ClickFlipsAndReportsTheState) {
    UiTestScene s;
    s.rt.beginBuild();
    Toggle& t = UiFactory::toggle(s.root(), "toggle", "Music", true);
    t.widget()->place(Anchor::Center, {0, 0}, {300, 48});
    s.rt.endBuild();
    std::vector<bool> reports;
    t.onValueChanged.push_back([&](bool on) { reports.push_back(on); });
    s.frame();
    EXPECT_TRUE(t.graphic()->enabled());
    s.tap({640, 360});
    s.tap({640, 360});
    s.tap({640, 360});
    // The toggle starts on, so the first of three taps reports false. The graphic must end up
    // disabled together with the state.
    EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(t.graphic()->enabled());
    t.setIsOnWithoutNotify(true);
    EXPECT_EQ(reports.size(), 3u);
}

// A drop-down above a button that its open list will overlap. The callbacks hold this, so the
// scene must stay where it was constructed.
struct DropDownScene : UiTestScene {
    DropDown* dd = nullptr;
    Button* below = nullptr;
    std::vector<int> chosen;
    int belowClicks = 0;
    DropDownScene() {
        rt.beginBuild();
        below = &UiFactory::button(root(), "Below", "");
        // Covers x 440 to 840 and y 60 to 260. The drop-down covers x 500 to 780 and y 335 to 385,
        // so the two do not touch while the list is closed.
        below->widget()->place(Anchor::Center, {0, -200}, {400, 200});
        below->onClick.push_back([this] { ++belowClicks; });
        dd = &UiFactory::dropDown(root(), "Side", {"Left", "Right", "Both"});
        dd->widget()->place(Anchor::Center, {0, 0}, {280, 50});
        dd->setValueWithoutNotify(2);
        dd->onValueChanged.push_back([this](int v) { chosen.push_back(v); });
        rt.endBuild();
        frame();
    }
    // Centre of the list row i, laid out under the drop-down.
    Vec2 row(int i) {
        return GameObject::find("Item " + std::to_string(i))->getComponent<Widget>()->screenRect().center();
    }
};

TEST(DropDownTest, ChoosingAnOptionReportsItsIndexAndCloses) {
    DropDownScene s;
    EXPECT_EQ(s.dd->caption()->text(), "Both");
    s.tap({640, 360});
    ASSERT_TRUE(s.dd->isOpen());
    s.frame();
    // The list lies over the button below; the row on top takes the click.
    const Vec2 right = s.row(1);
    // 335 is the lower edge of the closed drop-down: 360 less half its height of 50.
    EXPECT_LT(right.y, 335.0f);
    s.tap(right);
    EXPECT_EQ(s.chosen, std::vector<int>{1});
    EXPECT_EQ(s.dd->value(), 1);
    EXPECT_EQ(s.dd->caption()->text(), "Right");
    EXPECT_FALSE(s.dd->isOpen());
    EXPECT_EQ(s.belowClicks, 0);
}

TEST(DropDownTest, PressOutsideTheOpenListClosesItAndClicksNothing) {
    DropDownScene s;
    s.tap({640, 360});
    ASSERT_TRUE(s.dd->isOpen());
    s.tap({450, 180});  // on the button below, beside the list
    EXPECT_FALSE(s.dd->isOpen());
    EXPECT_EQ(s.belowClicks, 0);
    EXPECT_TRUE(s.chosen.empty());
    // The same tap again, now with the list closed, must reach the button; this shows that the
    // open list was what swallowed the first one.
    s.tap({450, 180});
    EXPECT_EQ(s.belowClicks, 1);
}

TEST(DropDownTest, ValueIsClampedToTheOptions) {
    DropDownScene s;
    // With three options 7 clamps to index 2, which is the value already set, so there is no
    // report; -1 clamps to 0 and is one.
    s.dd->setValue(7);
    EXPECT_EQ(s.dd->value(), 2);
    EXPECT_TRUE(s.chosen.empty());  // unchanged
    s.dd->setValue(-1);
    EXPECT_EQ(s.chosen, std::vector<int>{0});
    s.dd->setOptions({"Only"});
    EXPECT_EQ(s.dd->value(), 0);
    EXPECT_EQ(s.dd->caption()->text(), "Only");
}

}  // namespace
}  // namespace vx
