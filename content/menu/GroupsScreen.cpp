/*
 * Lays out the group screen: one card with the table and the two fixture lines, and the play and
 * home buttons outside it. A single column list drives both the captions and the numbers, so they
 * stay aligned. Rows are built with placeholders (flag 0, an empty name, zeros) under object names
 * that end in the row number.
 */
#include "content/menu/GroupsScreen.h"

#include <string>

#include "content/art/Flags.h"
#include "content/menu/MatchRow.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/OneTextSize.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {

// The card's contents use nearly all of this height: the last match row ends at 466 + 58 = 524 of
// 540, so a taller table needs a taller card.
constexpr float kCardW = 680.0f, kCardH = 540.0f;
constexpr float kHeader = 72.0f;
constexpr float kFirstRow = 128.0f, kRowStep = 54.0f;  // from the card's top, reference pixels

// The statistics columns: object name stem, the key of its caption, centre x from the card's left edge.
struct Column {
    // The stem alone names the caption ("Label - Win"); with a row number it names a cell ("Label
    // - Win3").
    const char* stem;
    const char* caption;
    float x;
};
constexpr Column kColumns[] = {
    {"Win", "table.win", 392}, {"Draw", "table.draw", 446},   {"Lose", "table.lose", 500},
    {"Adv", "table.adv", 558}, {"Point", "table.point", 624},
};

// Takes the column's centre and a downward y, and turns them into a top-left offset: x 392 with
// width 56 starts at 392 - 28 = 364, right of the team name, which ends at 96 + 250 = 346.
vx::Label& cell(vx::Transform& card, const std::string& name, const std::string& text, float x, float y, float w,
                float size, const vx::Vec4& colour) {
    return menuText(card, name, text, size, colour, vx::Anchor::TopLeft, {x - w * 0.5f, -y}, {w, 40});
}

}  // namespace

GroupsScreen buildGroupsScreen(vx::Transform& canvas) {
    GroupsScreen parts;
    vx::Widget& screen = menuScreen(canvas, "Groups");
    parts.screen = &screen.gameObject();
    vx::Transform& t = screen.transform();

    vx::Sprite& card = menuCard(t, "Group Card");
    placeByOrientation(card, {vx::Anchor::Center, {-90, -4}, {kCardW, kCardH}},
                       {vx::Anchor::Top, {0, -130}, {kCardW, kCardH}});  // under the floodlights
    vx::Transform& c = card.transform();
    vx::Sprite& header = menuCardHeader(c, "Group Header", kHeader);
    // The letter A is a starting text; the label is returned in parts.caption so the group can be
    // changed.
    parts.caption = &menuText(header.transform(), "Label - Group", GameTexts::get("strGroup") + "A", 40, kMenuWhite,
                              vx::Anchor::Center, {0, 0}, {kCardW - 80, 56});

    for (const Column& col : kColumns)
        cell(c, std::string("Label - ") + col.stem, GameTexts::get(col.caption), col.x, 88, 56, 22, kMenuBlue);
    for (int r = 1; r <= 4; ++r) {
        // Row 1 starts at 128 and row 4 at 128 + 3 * 54 = 290.
        const float y = kFirstRow + (r - 1) * kRowStep;
        const std::string id = std::to_string(r);
        // Rows 1 and 3 get a stripe, created before the flag and texts that lie on it. It is 50
        // high and starts 5 above the 40 high text, so it shows 5 on either side.
        if (r % 2 == 1) {
            vx::Sprite& stripe = vx::UiFactory::sprite(c, "Stripe" + id, "ui_pill");
            stripe.setColor(vx::rgba8(238, 242, 250));
            stripe.place(vx::Anchor::Top, {0, -(y - 5)}, {kCardW - 32, kRowStep - 4});
        }
        menuPicture(c, "Flag" + id, vx::art::flagSpriteName(0), vx::Anchor::TopLeft, {30, -(y + 3)}, {51, 34});
        vx::Label& name = menuText(c, "Label - Team" + id, "", 26, kMenuInk, vx::Anchor::TopLeft, {96, -y}, {250, 40});
        name.setAlignment(vx::Label::HAlign::Left);
        for (const Column& col : kColumns)
            cell(c, std::string("Label - ") + col.stem + id, "0", col.x, y, 56, 26, kMenuInk);
    }

    menuText(c, "Label - Next", GameTexts::get("strNextMatches"), 28, kMenuBlue, vx::Anchor::TopLeft, {40, -350},
             {kCardW - 80, 40});
    auto& rows = card.gameObject().addComponent<OneTextSize>();
    // Both orientations use the same placement, because the rows sit inside the card and its size
    // does not change.
    rows.labels = {&buildMatchRow(c, 1, {vx::Anchor::Top, {0, -400}, {kCardW - 48, 58}},
                                  {vx::Anchor::Top, {0, -400}, {kCardW - 48, 58}}),
                   &buildMatchRow(c, 2, {vx::Anchor::Top, {0, -466}, {kCardW - 48, 58}},
                                  {vx::Anchor::Top, {0, -466}, {kCardW - 48, 58}})};

    parts.play = &menuButton(t, "btn_play", "btn_round_play", vx::Anchor::Right, {-60, -70}, {170, 170});
    placeByOrientation(*parts.play->widget(), {vx::Anchor::Right, {-60, -70}, {170, 170}},
                       {vx::Anchor::Bottom, {0, 150}, {190, 190}});
    // In landscape home stands above play on almost the same centre line: 88 + 112 / 2 = 144 from
    // the right edge against 60 + 170 / 2 = 145.
    parts.home = &menuButton(t, "btn_home", "btn_round_home", vx::Anchor::Right, {-88, 150}, {112, 112});
    placeByOrientation(*parts.home->widget(), {vx::Anchor::Right, {-88, 150}, {112, 112}},
                       {vx::Anchor::BottomLeft, {60, 190}, {112, 112}});
    return parts;
}

}  // namespace content
