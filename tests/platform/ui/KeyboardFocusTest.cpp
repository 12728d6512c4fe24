#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

// Three buttons in a row and one below the middle; a popup with its own button can cover them.
class KeyboardFocusTest : public ::testing::Test {
protected:
    KeyboardFocusTest() {
        const struct {
            const char* name;
            Vec2 at;
        } places[] = {{"Left", {-300, 100}}, {"Middle", {0, 100}}, {"Right", {300, 100}}, {"Below", {20, -150}}};
        for (const auto& p : places) {
            Button& b = UiFactory::button(s.root(), p.name, p.name);
            b.widget()->place(Anchor::Center, p.at, {160, 70});
            b.onClick.push_back([this, name = std::string(p.name)] { pressed += name + ";"; });
            buttons[std::string(p.name)] = &b;
        }
        s.frame();
    }
    void key(Key k) {
        s.rt.input().keyDown(k);
        s.frame();
        s.rt.input().keyUp(k);
        s.frame();
        s.frame();  // a press is a tap, seen in the frames after the key
    }
    std::string focused() {
        Button* b = s.ui().keyboardFocus().focused();
        return b ? b->gameObject().name() : "";
    }

    test::UiTestScene s;
    std::map<std::string, Button*> buttons;
    std::string pressed;
};

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestButtonThatWayAndEnterPressesIt) {
    buttons["Middle"]->defaultAction = true;
    key(Key::Right);  // the first key shows the focus on the default button
    EXPECT_EQ(focused(), "Middle");
    EXPECT_TRUE(s.ui().keyboardFocus().visible());
    key(Key::Right);
    EXPECT_EQ(focused(), "Right");
    key(Key::Right);  // nothing further that way
    EXPECT_EQ(focused(), "Right");
    key(Key::Down);
    EXPECT_EQ(focused(), "Below");
    key(Key::Left);
    EXPECT_EQ(focused(), "Left");
    key(Key::Enter);
    EXPECT_EQ(pressed, "Left;");
    key(Key::Space);
    EXPECT_EQ(pressed, "Left;Left;");
}

TEST_F(KeyboardFocusTest, EnterWithNothingFocusedPressesTheDefaultAndBackPressesTheCancel) {
    key(Key::Enter);
    EXPECT_EQ(pressed, "");  // no default on this screen
    buttons["Right"]->defaultAction = true;
    buttons["Left"]->cancelAction = true;
    key(Key::Enter);
    key(Key::Backspace);
    EXPECT_EQ(pressed, "Right;Left;");
}

TEST_F(KeyboardFocusTest, BackAndEnterPressShownButtonsThatTheArrowsSkip) {
    // A way back bound to keys already (Escape) is left out of the arrows' ring, not out of Back's.
    buttons["Left"]->cancelAction = true;
    buttons["Left"]->focusable = false;
    buttons["Right"]->defaultAction = true;
    buttons["Right"]->focusable = false;
    key(Key::Backspace);
    key(Key::Enter);
    EXPECT_EQ(pressed, "Left;Right;");
    key(Key::Right);  // the focus shows on a button it may take, neither of those two
    EXPECT_EQ(focused(), "Middle");
}

TEST_F(KeyboardFocusTest, SkipsButtonsThatAreNotFocusableOrLieBehindAPopup) {
    buttons["Middle"]->focusable = false;
    key(Key::Right);
    key(Key::Right);
    EXPECT_EQ(focused(), "Right");  // past the middle one

    Sprite& shade = UiFactory::sprite(s.root(), "Shade", "ui_white");
    shade.stretch();
    shade.setRaycastTarget(true);
    Button& ok = UiFactory::button(s.root(), "Ok", "OK");
    ok.widget()->place(Anchor::Center, {0, -250}, {160, 70});
    ok.onClick.push_back([this] { pressed += "Ok;"; });
    s.frame();
    key(Key::Left);  // the focus is covered now: it goes to the popup
    EXPECT_EQ(focused(), "Ok");
    key(Key::Up);
    EXPECT_EQ(focused(), "Ok");
    key(Key::Enter);
    EXPECT_EQ(pressed, "Ok;");
}

TEST_F(KeyboardFocusTest, TheHighlightShowsUntilThePointerIsUsed) {
    key(Key::Down);
    ASSERT_TRUE(s.ui().keyboardFocus().visible());
    std::size_t quads = s.ui().drawList().quads.size();
    s.frame();
    s.tap({5, 5});
    EXPECT_FALSE(s.ui().keyboardFocus().visible());
    EXPECT_EQ(s.ui().drawList().quads.size(), quads - 4);  // the ring's four sides
}

}  // namespace
}  // namespace vx
