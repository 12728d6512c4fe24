/*
 * Builds ready-made widgets as small trees of game objects. part() makes each sprite piece: a
 * child object with a Sprite component, its picture and its colour. The composite builders create
 * the visible pieces first, then add the control component to the root object and hand it any
 * pieces it drives, such as a fill, handle, check mark or caption. The caller gets a reference to
 * the main component and can adjust it afterwards.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace vx {

namespace {
constexpr float kRowHeight = 48.0f;  // reference pixels of a toggle, slider and drop-down

Sprite& part(Transform& parent, const std::string& name, const std::string& spriteName, const Vec4& color) {
    Sprite& s = GameObject::create(name, &parent).addComponent<Sprite>();
    s.setSpriteName(spriteName);
    s.setColor(color);
    return s;
}
}  // namespace

Canvas& UiFactory::canvas(const std::string& name, Vec2 referenceResolution) {
    Canvas& c = GameObject::create(name).addComponent<Canvas>();
    c.setReferenceResolution(referenceResolution);
    return c;
}

Widget& UiFactory::container(Transform& parent, const std::string& name) {
    Widget& w = GameObject::create(name, &parent).addComponent<Widget>();
    w.stretch();
    return w;
}

Sprite& UiFactory::panel(Transform& parent, const std::string& name, const Vec4& color) {
    Sprite& s = part(parent, name, "ui_panel", color);
    s.setRaycastTarget(true);
    return s;
}

Sprite& UiFactory::sprite(Transform& parent, const std::string& name, const std::string& spriteName) {
    return part(parent, name, spriteName, Vec4(1.0f));
}

Label& UiFactory::label(Transform& parent, const std::string& name, const std::string& text, float fontSize) {
    Label& l = GameObject::create(name, &parent).addComponent<Label>();
    l.setText(text);
    l.setFontSize(fontSize);
    l.setColor(kTextColor);
    // Measured after the text and font size are set, since the width follows from them; 8 units of
    // slack are added, short texts still get 100, and a font size of 20 gives a height of 28.
    l.setSize({std::max(100.0f, l.preferredSize().x + 8.0f), fontSize * 1.4f});
    return l;
}

Button& UiFactory::button(Transform& parent, const std::string& name, const std::string& text, float fontSize) {
    Sprite& back = part(parent, name, "ui_button", kButtonColor);
    back.setSize({240.0f, 64.0f});
    Label& l = label(back.transform(), "Label", text, fontSize);
    // Replaces the size label() worked out with insets from the button's edges, so the text area
    // follows the button when it is resized.
    l.stretch(10.0f, 4.0f, 10.0f, 4.0f);
    l.setStyle(FontStyle::Bold);
    l.setShrinkToFit(true);
    return back.gameObject().addComponent<Button>();
}

Toggle& UiFactory::toggle(Transform& parent, const std::string& name, const std::string& text, bool on) {
    Widget& root = GameObject::create(name, &parent).addComponent<Widget>();
    root.setSize({280.0f, kRowHeight});
    Sprite& box = part(root.transform(), "Background", "ui_panel", Vec4(1.0f));
    box.place(Anchor::Left, {0.0f, 0.0f}, {kRowHeight, kRowHeight});
    // The panel's 20-pixel borders become 12, which leaves half of the 48-unit box as the middle.
    box.setBorderScale(0.6f);
    Sprite& check = part(box.transform(), "Checkmark", "ui_check", kButtonColor);
    check.stretch(4.0f, 4.0f, 4.0f, 4.0f);
    Label& l = label(root.transform(), "Label", text, kRowHeight * 0.55f);
    l.stretch(kRowHeight + 12.0f, 0.0f, 0.0f, 0.0f);
    l.setAlignment(Label::HAlign::Left);
    Toggle& t = root.gameObject().addComponent<Toggle>();
    t.setGraphic(&check);
    // setGraphic() has just hidden the check, because a new toggle is off; this shows it again if
    // on is true, without running handlers.
    t.setIsOnWithoutNotify(on);
    return t;
}

namespace {
// Track, fill area and fill of a bar; returns the fill.
Sprite& barParts(Sprite& track, float inset) {
    track.setSize({320.0f, kRowHeight * 0.5f});
    Widget& area = UiFactory::container(track.transform(), "Fill Area");
    // container() stretched the area over the whole track; the inset leaves a rim of the track
    // visible around the fill.
    area.stretch(inset, inset, inset, inset);
    Sprite& fill = part(area.transform(), "Fill", "ui_pill", UiFactory::kAccentColor);
    fill.setSize({0.0f, 0.0f});
    return fill;
}
}  // namespace

ProgressBar& UiFactory::progressBar(Transform& parent, const std::string& name) {
    Sprite& track = part(parent, name, "ui_pill", kTrackColor);
    Sprite& fill = barParts(track, 3.0f);
    ProgressBar& bar = track.gameObject().addComponent<ProgressBar>();
    bar.setFill(&fill);
    return bar;
}

Slider& UiFactory::slider(Transform& parent, const std::string& name) {
    Sprite& track = part(parent, name, "ui_pill", kTrackColor);
    Sprite& fill = barParts(track, 3.0f);
    // The handle's centre runs from end to end of the track, so the value area is inset by its radius.
    const float radius = kRowHeight * 0.5f;
    Widget& area = container(track.transform(), "Handle Slide Area");
    // Slider measures the pointer against this area, the handle's parent, and anchors the handle
    // in it. The insets of 12 leave 296 of the default 320, so a pointer 74 into it gives 0.25.
    area.stretch(radius * 0.5f, 0.0f, radius * 0.5f, 0.0f);
    Sprite& handle = part(area.transform(), "Handle", "ui_circle", Vec4(1.0f));
    handle.setSize({kRowHeight, kRowHeight * 0.5f});
    Slider& s = track.gameObject().addComponent<Slider>();
    s.setFill(&fill);
    s.setHandle(&handle);
    return s;
}

DropDown& UiFactory::dropDown(Transform& parent, const std::string& name, std::vector<std::string> options,
                              float fontSize) {
    Sprite& back = part(parent, name, "ui_button", kButtonColor);
    back.setSize({280.0f, kRowHeight + 8.0f});
    Label& caption = label(back.transform(), "Label", "", fontSize);
    // The right inset of 44 covers the arrow's 24 plus its offset of 12, with 8 to spare.
    caption.stretch(16.0f, 2.0f, 44.0f, 2.0f);
    caption.setAlignment(Label::HAlign::Left);
    caption.setShrinkToFit(true);
    Sprite& arrow = part(back.transform(), "Arrow", "ui_arrow_down", kTextColor);
    arrow.place(Anchor::Right, {-12.0f, 0.0f}, {24.0f, 24.0f});
    DropDown& d = back.gameObject().addComponent<DropDown>();
    d.setCaption(&caption);
    d.setOptions(std::move(options));
    return d;
}

}  // namespace vx
