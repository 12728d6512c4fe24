/*
 * Stacks labelled controls from top to bottom in a panel that grows with them. Each builder first
 * calls row(), which reserves the height and returns the row's top, then places its widgets at
 * that offset. The running position _used is the only layout state, so the order of calls is the
 * order on screen, and a row's height is fixed once it is added.
 */
#include "content/tuning/PanelLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"

namespace content {

namespace {

constexpr float kPad = 14.0f;      // inside the panel's edge
constexpr float kGap = 8.0f;       // between rows
constexpr float kCaption = 28.0f;  // caption line of a slider or drop-down
constexpr float kTrack = 20.0f;    // slider track
constexpr float kButton = 48.0f;
constexpr float kInner = PanelLayout::kWidth - 2.0f * kPad;

}  // namespace

PanelLayout::PanelLayout(vx::Transform& canvas, const std::string& name, const std::string& title, vx::Anchor corner,
                         vx::Vec2 offset) {
    // Starts with padding alone; row() sets the real height as rows arrive.
    _panel = &vx::UiFactory::panel(canvas, name, {0.06f, 0.09f, 0.15f, 0.82f});
    _panel->place(corner, offset, {kWidth, 2.0f * kPad});
    _used = kPad;
    // The title is the first row: it starts at 14, moves _used to 14 + 34 + 8 = 56 and makes the
    // panel 56 - 8 + 14 = 62 high.
    vx::Label& heading = caption("Title", title, row(34.0f), vx::Anchor::Top);
    heading.setFontSize(26.0f);
    heading.setStyle(vx::FontStyle::Bold);
    heading.setColor(vx::UiFactory::kAccentColor);
}

float PanelLayout::row(float height) {
    const float top = _used;
    _used += height + kGap;
    // _used already includes the gap for a next row, so that gap is swapped for the bottom
    // padding.
    _panel->setSize({kWidth, _used - kGap + kPad});
    return top;
}

vx::Label& PanelLayout::caption(const std::string& name, const std::string& text, float top, vx::Anchor side) {
    vx::Label& l = vx::UiFactory::label(_panel->transform(), name, text, 21.0f);
    // Rows count downward from the panel's top while y points up, hence the minus sign.
    l.place(vx::Anchor::Top, {0.0f, -top}, {kInner, kCaption});
    // Any other side, such as the title's Top, keeps the alignment the factory gave the label.
    if (side == vx::Anchor::Left) l.setAlignment(vx::Label::HAlign::Left);
    if (side == vx::Anchor::Right) l.setAlignment(vx::Label::HAlign::Right);
    return l;
}

PanelLayout::SliderRow PanelLayout::slider(const std::string& name, const std::string& captionText) {
    const float top = row(kCaption + 4.0f + kTrack);
    caption(name + " Caption", captionText, top, vx::Anchor::Left);
    SliderRow r;
    // Shares the caption's line, aligned to the opposite edge, so long texts on both sides would
    // meet. It starts empty and the caller fills it in through the returned row.
    r.value = &caption(name + " Value", "", top, vx::Anchor::Right);
    r.value->setStyle(vx::FontStyle::Bold);
    r.slider = &vx::UiFactory::slider(_panel->transform(), name);
    // The track sits below the caption line and a space of 4, which together make up the 52
    // reserved above.
    r.slider->widget()->place(vx::Anchor::Top, {0.0f, -(top + kCaption + 4.0f)}, {kInner - 24.0f, kTrack});
    // The handle spans the track's height; the size adds to that span, so this makes a round knob.
    r.slider->handle()->setSize({kTrack + 6.0f, 6.0f});
    return r;
}

vx::Toggle& PanelLayout::toggle(const std::string& name, const std::string& textOn, bool on) {
    const float top = row(40.0f);
    vx::Toggle& t = vx::UiFactory::toggle(_panel->transform(), name, textOn, on);
    t.widget()->place(vx::Anchor::Top, {0.0f, -top}, {kInner, 40.0f});
    return t;
}

vx::Button& PanelLayout::button(const std::string& name, const std::string& textOn) {
    const float top = row(kButton);
    vx::Button& b = vx::UiFactory::button(_panel->transform(), name, textOn, 22.0f);
    b.widget()->place(vx::Anchor::Top, {0.0f, -top}, {kInner, kButton});
    return b;
}

std::pair<vx::Button*, vx::Button*> PanelLayout::buttons(const std::string& leftName, const std::string& leftText,
                                                         const std::string& rightName, const std::string& rightText) {
    const float top = row(kButton);
    // Two halves and one gap fill the inner width. In a panel 300 wide, kInner is 272 and each
    // half 132, so the buttons span 14 to 146 and 154 to 286.
    const float half = (kInner - kGap) * 0.5f;
    vx::Button& l = vx::UiFactory::button(_panel->transform(), leftName, leftText, 22.0f);
    // Anchored to the panel's corners, so these insets supply the side padding that the centred
    // rows get from kInner.
    l.widget()->place(vx::Anchor::TopLeft, {kPad, -top}, {half, kButton});
    vx::Button& r = vx::UiFactory::button(_panel->transform(), rightName, rightText, 22.0f);
    r.widget()->place(vx::Anchor::TopRight, {-kPad, -top}, {half, kButton});
    return {&l, &r};
}

vx::DropDown& PanelLayout::dropDown(const std::string& name, const std::string& captionText,
                                    std::vector<std::string> options) {
    // Reserves only the closed control, 28 + 4 + 44 = 76; the panel does not grow for the list of
    // options.
    const float top = row(kCaption + 4.0f + 44.0f);
    caption(name + " Caption", captionText, top, vx::Anchor::Left);
    vx::DropDown& d = vx::UiFactory::dropDown(_panel->transform(), name, std::move(options), 22.0f);
    d.widget()->place(vx::Anchor::Top, {0.0f, -(top + kCaption + 4.0f)}, {kInner, 44.0f});
    return d;
}

vx::Label& PanelLayout::text(const std::string& name, const std::string& textOn) {
    // One caption line is reserved, so longer text set later does not push down the rows below.
    return caption(name, textOn, row(kCaption), vx::Anchor::Left);
}

}  // namespace content
