#pragma once

#include <string>

#include "content/menu/OrientationLayout.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

namespace vx {
class Transform;
class Sprite;
class Label;
class Button;
}  // namespace vx

namespace content {

// The menu's building blocks, in its look: white cards with blue headers, dark text on the cards,
// white text with a shadow on the stadium, round picture buttons.
inline const vx::Vec4 kMenuInk = vx::rgba8(75, 75, 75);     // text on the cards
inline const vx::Vec4 kMenuBlue = vx::rgba8(55, 110, 181);  // the player's rows, captions
inline const vx::Vec4 kMenuWhite = vx::rgba8(255, 255, 255);
inline const vx::Vec4 kMenuGold = vx::rgba8(255, 204, 64);

using Placement = OrientationLayout::Placement;

// A white card that takes the pointer, so nothing behind it is pressed.
vx::Sprite& menuCard(vx::Transform& parent, const std::string& name);
// A blue band across the top of a card, `height` reference pixels high.
vx::Sprite& menuCardHeader(vx::Transform& card, const std::string& name, float height);
// Bold text that shrinks to fit its box; white text gets a soft shadow.
vx::Label& menuText(vx::Transform& parent, const std::string& name, const std::string& text, float size,
                    const vx::Vec4& colour, vx::Anchor anchor, vx::Vec2 at, vx::Vec2 box);
vx::Sprite& menuPicture(vx::Transform& parent, const std::string& name, const std::string& sprite, vx::Anchor anchor,
                        vx::Vec2 at, vx::Vec2 box);
// A picture that is a button (a round icon button, the start button, a flag); drawn smaller than
// a fingertip, it still takes a fingertip's press.
vx::Button& menuButton(vx::Transform& parent, const std::string& name, const std::string& sprite, vx::Anchor anchor,
                       vx::Vec2 at, vx::Vec2 box);
// Places a widget by the screen's orientation from now on.
void placeByOrientation(vx::Widget& widget, const Placement& landscape, const Placement& portrait);
// A screen: an invisible container filling the canvas.
vx::Widget& menuScreen(vx::Transform& parent, const std::string& name);

}  // namespace content
