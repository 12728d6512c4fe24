/*
 * Builds the menu's widgets through vx::UiFactory and gives them their shared look; the builders
 * hand back a reference so the caller can adjust the result. menuButton() starts from
 * menuPicture() and adds a Button to the same object. placeByOrientation() hands the placing to an
 * OrientationLayout component, in place of the fixed place() a widget got when it was made.
 */
#include "content/menu/MenuWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace content {

vx::Sprite& menuCard(vx::Transform& parent, const std::string& name) {
    vx::Sprite& card = vx::UiFactory::sprite(parent, name, "menu_card");
    card.setRaycastTarget(true);
    return card;
}

vx::Sprite& menuCardHeader(vx::Transform& card, const std::string& name, float height) {
    vx::Sprite& header = vx::UiFactory::sprite(card, name, "menu_card_header");
    // The card's art leaves 8 pixels of shadow round its face; the band sits on the face.
    header.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.setPivot({0.5f, 1.0f});
    // The anchors span the card's width, so this width is an offset from it: on a 640 wide card
    // the band comes out 624 wide.
    header.setSize({-16.0f, height});
    header.setPosition({0.0f, -6.0f});
    return header;
}

vx::Label& menuText(vx::Transform& parent, const std::string& name, const std::string& text, float size,
                    const vx::Vec4& colour, vx::Anchor anchor, vx::Vec2 at, vx::Vec2 box) {
    vx::Label& l = vx::UiFactory::label(parent, name, text, size);
    l.place(anchor, at, box);
    l.setStyle(vx::FontStyle::Bold);
    l.setShrinkToFit(true);
    l.setColor(colour);
    // The test looks at red and green alone, so kMenuGold (1.0, 0.8) gets the shadow as well as
    // white, while kMenuInk (0.29) and kMenuBlue (red 0.22) do not.
    if (colour.r > 0.9f && colour.g > 0.7f) l.setShadow({0.0f, 0.05f, 0.2f, 0.6f}, {2.0f, -3.0f});
    return l;
}

vx::Sprite& menuPicture(vx::Transform& parent, const std::string& name, const std::string& sprite, vx::Anchor anchor,
                        vx::Vec2 at, vx::Vec2 box) {
    vx::Sprite& s = vx::UiFactory::sprite(parent, name, sprite);
    s.place(anchor, at, box);
    return s;
}

vx::Button& menuButton(vx::Transform& parent, const std::string& name, const std::string& sprite, vx::Anchor anchor,
                       vx::Vec2 at, vx::Vec2 box) {
    vx::Sprite& s = menuPicture(parent, name, sprite, anchor, at, box);
    s.setTouchSize(vx::Vec2(vx::kFingertip));
    vx::Button& button = s.gameObject().addComponent<vx::Button>();
    // Every menu button is drawn round or pill-shaped, except the flags.
    button.roundFocus = sprite.rfind("flag_", 0) != 0;
    return button;
}

void placeByOrientation(vx::Widget& widget, const Placement& landscape, const Placement& portrait) {
    auto& layout = widget.gameObject().addComponent<OrientationLayout>();
    // These are set after the component is added; apply() also runs from update(), which picks
    // them up.
    layout.landscape = landscape;
    layout.portrait = portrait;
}

vx::Widget& menuScreen(vx::Transform& parent, const std::string& name) {
    return vx::UiFactory::container(parent, name);
}

}  // namespace content
