/*
 * Builds one fixture row from a pale strip with a flag at either end, both starting as flag 0, and
 * stretches an empty label between them, which it returns for the caller to fill.
 */
#include "content/menu/MatchRow.h"

#include <string>

#include "content/art/Flags.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace content {

vx::Label& buildMatchRow(vx::Transform& parent, int n, const Placement& landscape, const Placement& portrait,
                         float fontSize) {
    const std::string id = std::to_string(n);
    vx::Sprite& row = vx::UiFactory::sprite(parent, "Row" + id, "ui_pill");
    row.setColor(vx::rgba8(236, 241, 250));
    placeByOrientation(row, landscape, portrait);
    // Flags keep their 3:2 shape at the row's height.
    const float h = landscape.size.y * 0.56f;
    const vx::Vec2 flag{h * 1.5f, h};
    menuPicture(row.transform(), "Match" + id + "_Flag1", vx::art::flagSpriteName(0), vx::Anchor::Left, {18, 0}, flag);
    menuPicture(row.transform(), "Match" + id + "_Flag2", vx::art::flagSpriteName(0), vx::Anchor::Right, {-18, 0},
                flag);
    vx::Label& label =
        menuText(row.transform(), "Label -  Match" + id, "", fontSize, kMenuInk, vx::Anchor::Center, {0, 0}, {100, h});
    // The label spans the strip between the flags.
    label.setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // With the anchors at both ends the width is an inset: a row 78 high gives flags about 65.5
    // wide, so 191 comes off the strip and 12 stays free between text and flag.
    label.setSize({-2.0f * (flag.x + 30.0f), h * 1.2f});
    return label;
}

}  // namespace content
