/*
 * Builds a knockout screen for a given number of matches, with the card's height worked out from
 * the row count. Landscape and portrait measures are computed up front and handed to the placement
 * helpers, which switch between them as the screen turns. The row labels are gathered in one
 * OneTextSize on the card, and the caller gets pointers to the screen, caption and play button.
 */
#include "content/menu/RoundScreen.h"

#include "content/menu/MatchRow.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/OneTextSize.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace content {

RoundScreen buildRoundScreen(vx::Transform& canvas, const std::string& name, const std::string& caption, int matches) {
    RoundScreen parts;
    vx::Widget& screen = menuScreen(canvas, name);
    parts.screen = &screen.gameObject();
    vx::Transform& t = screen.transform();

    constexpr float header = 72.0f, top = 94.0f, margin = 20.0f;
    const bool halves = matches > 4;  // two columns on a landscape screen
    const int perColumn = halves ? (matches + 1) / 2 : matches;
    const float wideStep = halves ? 98.0f : 92.0f, tallStep = matches > 4 ? 86.0f : 96.0f;
    const float wideW = halves ? 1000.0f : 720.0f, tallW = 680.0f;
    // Eight matches make 4 rows a column: 94 + 4 * 98 + 20 = 506 high in landscape, and 94 + 8 *
    // 86 + 20 = 802 in portrait, where the rows stay in one column.
    const float wideH = top + perColumn * wideStep + margin, tallH = top + matches * tallStep + margin;

    vx::Sprite& card = menuCard(t, name + " Card");
    // A lone match has a card only 206 high; lowering it to -80 leaves the trophy room above.
    const float wideY = matches == 1 ? -80.0f : -4.0f;
    placeByOrientation(card, {vx::Anchor::Center, {-90, wideY}, {wideW, wideH}},
                       halves ? Placement{vx::Anchor::Top, {0, -110}, {tallW, tallH}}
                              : Placement{vx::Anchor::Center, {0, matches == 1 ? 60.0f : 150.0f}, {tallW, tallH}});
    vx::Transform& c = card.transform();
    vx::Sprite& band = menuCardHeader(c, name + " Header", header);
    parts.caption = &menuText(band.transform(), "Label - Group", caption, 40, kMenuWhite, vx::Anchor::Center, {0, 0},
                              {tallW - 80, 56});

    auto& rows = card.gameObject().addComponent<OneTextSize>();
    rows.fontSize = matches == 1 ? 32.0f : 26.0f;
    for (int n = 1; n <= matches; ++n) {
        // Of eight matches the fifth has n - 1 = 4, which gives column 1, row 0: the top of the
        // right half.
        const int column = halves ? (n - 1) / perColumn : 0, row = halves ? (n - 1) % perColumn : n - 1;
        const float rowW = halves ? (wideW - 3 * margin) / 2 : wideW - 2 * margin;
        // In two columns a row is (1000 - 60) / 2 = 470 wide and its centre sits (470 + 20) / 2 =
        // 245 from the middle, leaving a gap of 20.
        const float x = halves ? (column == 0 ? -1.0f : 1.0f) * (rowW + margin) * 0.5f : 0.0f;
        rows.labels.push_back(&buildMatchRow(
            c, n, {vx::Anchor::Top, {x, -(top + row * wideStep)}, {rowW, wideStep - 14}},
            {vx::Anchor::Top, {0, -(top + (n - 1) * tallStep)}, {tallW - 2 * margin, tallStep - 14}}, rows.fontSize));
    }
    if (matches == 1) {
        // The cup the final is played for, standing on the card.
        menuPicture(c, "Final Trophy", "menu_trophy", vx::Anchor::Top, {0, 230}, {176, 224});
    }

    parts.play = &menuButton(t, "btn_play", "btn_round_play", vx::Anchor::Right, {-60, -70}, {170, 170});
    placeByOrientation(*parts.play->widget(), {vx::Anchor::Right, {-40, -70}, {170, 170}},
                       {vx::Anchor::Bottom, {0, 150}, {190, 190}});
    return parts;
}

}  // namespace content
