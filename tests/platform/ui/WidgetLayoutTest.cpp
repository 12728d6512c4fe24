/*
 * Checks where widgets land on the screen, in what order they are drawn, and that the layout kept
 * between frames stays correct. The tests build a small hierarchy under the scene's canvas, run a
 * frame to lay it out, and compare screen rectangles, draw order and quads. Rectangles are in
 * screen pixels with y upward, whereas positions and sizes passed to widgets are in canvas units
 * that the canvas scale multiplies. A change made after a frame shows only once another frame has
 * run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/platform/ui/UiTestScene.h"

namespace vx {
namespace {

using test::UiTestScene;

void expectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f);
    EXPECT_NEAR(r.min.y, min.y, 0.01f);
    EXPECT_NEAR(r.max.x, max.x, 0.01f);
    EXPECT_NEAR(r.max.y, max.y, 0.01f);
}

// The position is an offset from the anchor point to the same point of the widget. For TopRight at
// 1280 x 720, {-10, -20} puts the upper right corner at 1270, 700, and the size of 100 x 50 puts
// the lower left at 1170, 650. At 2560 x 1440 the scale of 2 doubles margins and size, giving
// 2340, 1300 to 2540, 1400.
struct AnchorCase {
    int width, height;
    Anchor anchor;
    Vec2 position, size;
    Vec2 min, max;  // expected screen rectangle, pixels
};

// With the default shorter-side scaling both 1280 x 720 and 720 x 1280 give one reference pixel per
// pixel, and 2560 x 1440 gives two; a pinned widget keeps its margin to its corner in each.
class AnchorTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, PinnedWidgetKeepsItsPlaceOnEveryScreen) {
    const AnchorCase& c = GetParam();
    UiTestScene s(c.width, c.height);
    s.rt.beginBuild();
    Sprite& w = UiFactory::sprite(s.root(), "W", "");
    w.place(c.anchor, c.position, c.size);
    s.rt.endBuild();
    s.frame();
    expectRect(w.screenRect(), c.min, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnchorTest,
    testing::Values(AnchorCase{1280, 720, Anchor::TopRight, {-10, -20}, {100, 50}, {1170, 650}, {1270, 700}},
                    AnchorCase{720, 1280, Anchor::TopRight, {-10, -20}, {100, 50}, {610, 1210}, {710, 1260}},
                    AnchorCase{2560, 1440, Anchor::TopRight, {-10, -20}, {100, 50}, {2340, 1300}, {2540, 1400}},
                    AnchorCase{720, 1280, Anchor::BottomLeft, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
                    AnchorCase{720, 1280, Anchor::Center, {0, 0}, {100, 50}, {310, 615}, {410, 665}},
                    AnchorCase{1280, 720, Anchor::Bottom, {0, 30}, {200, 60}, {540, 30}, {740, 90}}));

TEST(WidgetLayoutTest, StretchKeepsMarginsInBothOrientations) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        UiTestScene s(w, h);
        s.rt.beginBuild();
        Sprite& bar = UiFactory::sprite(s.root(), "Bar", "");
        // The margins are given as left, bottom, right, top. At 1280 x 720 the bar ends at 1250,
        // 680, and at 720 x 1280 at 690, 1240.
        bar.stretch(10, 20, 30, 40);
        s.rt.endBuild();
        s.frame();
        expectRect(bar.screenRect(), {10, 20}, {w - 30.0f, h - 40.0f});
    }
}

TEST(WidgetLayoutTest, CanvasScaleModes) {
    struct Case {
        Canvas::ScaleMode mode;
        Vec2 screen;
        float scale;
    };
    // The expected scales follow from a 1280 x 720 reference. ShorterSide divides the shorter
    // sides, 1080 / 720 = 1.5; Fit takes the smaller ratio, 720 / 1280 = 0.5625;
    // MatchWidthOrHeight gives the geometric mean here, the square root of 2 * 1.
    const Case cases[] = {
        {Canvas::ScaleMode::ShorterSide, {1280, 720}, 1.0f},
        {Canvas::ScaleMode::ShorterSide, {720, 1280}, 1.0f},
        {Canvas::ScaleMode::ShorterSide, {2400, 1080}, 1.5f},
        {Canvas::ScaleMode::Fit, {720, 1280}, 0.5625f},
        {Canvas::ScaleMode::Fit, {2560, 1440}, 2.0f},
        {Canvas::ScaleMode::MatchWidthOrHeight, {2560, 720}, 1.4142f},
        {Canvas::ScaleMode::ConstantPixels, {640, 480}, 1.0f},
    };
    UiTestScene s;
    for (const Case& c : cases) {
        // scaleFor takes the screen size as an argument, so one scene serves all rows and only the
        // mode has to be switched.
        s.canvas->setScaleMode(c.mode);
        EXPECT_NEAR(s.canvas->scaleFor(c.screen), c.scale, 1e-3f) << static_cast<int>(c.mode) << " " << c.screen.x;
    }
}

TEST(WidgetLayoutTest, ChildFollowsParentPositionScaleAndRotation) {
    UiTestScene s;
    s.rt.beginBuild();
    Sprite& parent = UiFactory::sprite(s.root(), "Parent", "");
    parent.place(Anchor::Center, {100, 0}, {200, 100});
    Sprite& child = UiFactory::sprite(parent.transform(), "Child", "");
    child.place(Anchor::TopRight, {0, 0}, {20, 20});
    s.rt.endBuild();
    s.frame();
    // The parent is centred at 740, 360 and spans 640 to 840 by 310 to 410; the child fills its
    // top-right 20 x 20.
    expectRect(child.screenRect(), {820, 390}, {840, 410});

    parent.transform().setLocalScale({2, 2, 1});
    s.frame();
    // Scaling works about the parent's centre: the parent now reaches 940, 460, and the child has
    // doubled to 40 x 40 in that corner.
    expectRect(child.screenRect(), {900, 420}, {940, 460});

    parent.transform().setLocalScale({1, 1, 1});
    parent.transform().setLocalEulerAngles(
        {0, 0, 90});  // counter-clockwise: the top-right corner turns to the top-left
    s.frame();
    // Relative to the parent's centre the child spans 80 to 100 by 30 to 50. A quarter turn maps
    // x, y to -y, x, so it becomes -50 to -30 by 80 to 100, added to 740, 360.
    expectRect(child.screenRect(), {690, 440}, {710, 460});
}

TEST(WidgetLayoutTest, DrawOrderFollowsHierarchyAndSkipsHiddenAndDisabled) {
    UiTestScene s;
    s.rt.beginBuild();
    Sprite& a = UiFactory::sprite(s.root(), "A", "");
    Sprite& a1 = UiFactory::sprite(a.transform(), "A1", "");
    Sprite& b = UiFactory::sprite(s.root(), "B", "");
    Sprite& hidden = UiFactory::sprite(s.root(), "Hidden", "");
    UiFactory::sprite(hidden.transform(), "UnderHidden", "");
    Sprite& off = UiFactory::sprite(s.root(), "Off", "");
    Sprite& underOff = UiFactory::sprite(off.transform(), "UnderOff", "");
    s.rt.endBuild();
    // The two ways of hiding differ: an inactive object takes its whole subtree out of the
    // drawing, while a disabled sprite drops only itself and leaves its child drawn.
    hidden.gameObject().setActive(false);
    off.setEnabled(false);
    s.frame();
    const std::vector<Widget*> expected = {&a, &a1, &b, &underOff};
    EXPECT_EQ(s.ui().drawOrder(), expected);
    EXPECT_EQ(s.ui().drawList().quads.size(), 4u);
}

TEST(WidgetLayoutTest, AlphaCarriesToChildrenAndOverrideSortingDrawsOnTop) {
    UiTestScene s;
    s.rt.beginBuild();
    Sprite& popup = UiFactory::sprite(s.root(), "Popup", "");
    popup.setAlpha(0.5f);
    GameObject& top = GameObject::create("Top", &popup.transform());
    // Override sorting moves this object behind all the others in the draw order, so it is drawn
    // last although Later follows it in the hierarchy.
    top.addComponent<Canvas>().setOverrideSorting(true);
    Sprite& onTop = top.addComponent<Sprite>();
    Sprite& child = UiFactory::sprite(popup.transform(), "Child", "");
    child.setColor({1, 0, 0, 0.5f});
    Sprite& later = UiFactory::sprite(s.root(), "Later", "");
    s.rt.endBuild();
    s.frame();
    const std::vector<Widget*> expected = {&popup, &child, &later, &onTop};
    EXPECT_EQ(s.ui().drawOrder(), expected);
    const auto& quads = s.ui().drawList().quads;
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
    // The child's own 0.5 is multiplied by the popup's 0.5. The sprite on its own canvas still
    // inherits the popup's alpha, which is why the last quad has 0.5 and not 1.
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(quads[2].color.a, 1.0f);
    EXPECT_FLOAT_EQ(quads[3].color.a, 0.5f);
}

// What a layout gives, as far as drawing and the pointer see it.
struct LayoutSeen {
    std::vector<Widget*> drawOrder;
    std::vector<std::tuple<bool, Vec2, Vec2, float>> widgets;  // laid out, screen rectangle, alpha
    bool pointerOverUi = false;
    bool operator==(const LayoutSeen&) const = default;
};

// Call it after a frame, since it reads what the last layout left. Every widget passed in is
// dereferenced, so a destroyed one must be left out of the list.
LayoutSeen seen(UiTestScene& s, const std::vector<Widget*>& widgets) {
    LayoutSeen out{s.ui().drawOrder(), {}, s.ui().pointerOverUi()};
    for (Widget* w : widgets) out.widgets.emplace_back(w->laidOut(), w->screenRect().min, w->screenRect().max, w->effectiveAlpha());
    return out;
}

// The layout is kept while nothing it reads changes: after each kind of change the kept one must be
// what a layout made afresh gives, and differ from the one before (or the case proves nothing).
TEST(WidgetLayoutTest, KeptLayoutFollowsEveryChangeItReads) {
    struct Case {
        const char* what;
        Vec2 pointer;  // resting there throughout
        std::function<void(UiTestScene&, Sprite& parent, Sprite& child, Sprite& other)> change;
    };
    // Each change must alter something LayoutSeen holds. The added sprite shows only in the draw
    // order, as it is not among the listed widgets, and switching off the raycast shows only in
    // pointerOverUi, because 25, 25 lies inside Other. For the touch size the pointer rests at
    // 640, 700, outside all three sprites, until the child's enlarged area around 830, 400 takes
    // it in.
    const Case cases[] = {
        {"parent moved", {25, 25}, [](UiTestScene&, Sprite& p, Sprite&, Sprite&) { p.transform().setLocalPosition({-200, 0, 0}); }},
        {"child scaled", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.transform().setLocalScale({3, 3, 1}); }},
        {"child turned", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.transform().setLocalEulerAngles({0, 0, 45}); }},
        {"size", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.setSize({300, 300}); }},
        {"anchors", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.setAnchors({0, 0}); }},
        {"pivot", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.setPivot({0, 1}); }},
        {"placed", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.place(Anchor::BottomLeft, {5, 5}, {10, 10}); }},
        {"stretched", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.stretch(1, 2, 3, 4); }},
        {"alpha", {25, 25}, [](UiTestScene&, Sprite& p, Sprite&, Sprite&) { p.setAlpha(0.25f); }},
        {"hidden", {25, 25}, [](UiTestScene&, Sprite& p, Sprite&, Sprite&) { p.gameObject().setActive(false); }},
        {"disabled", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.setEnabled(false); }},
        {"destroyed", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { GameObject::destroy(c.gameObject()); }},
        {"reparented", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite& o) { c.transform().setParent(&o.transform(), false); }},
        {"added", {25, 25}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { UiFactory::sprite(c.transform(), "New", ""); }},
        {"screen", {25, 25}, [](UiTestScene& s, Sprite&, Sprite&, Sprite&) { s.rt.setScreenSize(720, 1280); }},
        {"reference size", {25, 25},
         [](UiTestScene& s, Sprite&, Sprite&, Sprite&) { s.canvas->setReferenceResolution({640, 360}); }},
        {"own layer", {25, 25},
         [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.gameObject().addComponent<Canvas>().setOverrideSorting(true); }},
        {"raycast", {25, 25}, [](UiTestScene&, Sprite&, Sprite&, Sprite& o) { o.setRaycastTarget(false); }},
        {"touch size", {640, 700}, [](UiTestScene&, Sprite&, Sprite& c, Sprite&) { c.setTouchSize({2000, 2000}); }},
    };
    for (const Case& c : cases) {
        UiTestScene s;
        s.rt.beginBuild();
        Sprite& parent = UiFactory::sprite(s.root(), "Parent", "");
        parent.place(Anchor::Center, {100, 0}, {200, 100});
        Sprite& child = UiFactory::sprite(parent.transform(), "Child", "");
        child.place(Anchor::TopRight, {0, 0}, {20, 20});
        child.setRaycastTarget(true);
        Sprite& other = UiFactory::sprite(s.root(), "Other", "");
        other.place(Anchor::BottomLeft, {0, 0}, {50, 50});
        other.setRaycastTarget(true);
        s.rt.endBuild();
        s.rt.input().pointerMove(c.pointer);
        s.frame();
        const std::vector<Widget*> widgets = {&parent, &child, &other};
        const LayoutSeen before = seen(s, widgets);
        c.change(s, parent, child, other);
        // Decided before the next frame, so that a destroyed child is not read by the snapshots
        // that follow.
        const std::vector<Widget*> alive = child.isDestroyed() ? std::vector<Widget*>{&parent, &other} : widgets;
        s.frame();
        const LayoutSeen kept = seen(s, alive);
        // A different screen for one frame, and back: the layout is made afresh.
        const int w = s.rt.screenWidth(), h = s.rt.screenHeight();
        s.rt.setScreenSize(w + 1, h);
        s.frame();
        s.rt.setScreenSize(w, h);
        s.frame();
        EXPECT_EQ(kept, seen(s, alive)) << c.what;
        EXPECT_NE(kept, before) << c.what;
    }
}

}  // namespace
}  // namespace vx
