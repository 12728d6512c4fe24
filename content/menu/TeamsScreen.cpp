#include "content/menu/TeamsScreen.h"

#include <string>

#include "content/art/Flags.h"
#include "content/menu/EscapeKey.h"
#include "content/menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {
const vx::Vec4 kFlagEdge = vx::rgba8(150, 156, 170);
}

TeamsScreen buildTeamsScreen(vx::Transform& canvas) {
    TeamsScreen parts;
    vx::Widget& screen = menuScreen(canvas, "Teams");
    parts.screen = &screen.gameObject();
    vx::Transform& t = screen.transform();

    // Upright, the banner stays between the two floodlights in the top corners.
    vx::Sprite& banner = vx::UiFactory::sprite(t, "Choose Team Banner", "ui_pill");
    banner.setColor({0.03f, 0.08f, 0.25f, 0.8f});
    placeByOrientation(banner, {vx::Anchor::Top, {0, -22}, {560, 76}}, {vx::Anchor::Top, {0, -44}, {390, 84}});
    vx::Label& caption = menuText(banner.transform(), "Label - Choose Team", GameTexts::get("chooseTeam"), 44,
                                  kMenuWhite, vx::Anchor::Center, {0, 0}, {520, 64});
    placeByOrientation(caption, {vx::Anchor::Center, {0, 0}, {520, 64}}, {vx::Anchor::Center, {0, 0}, {350, 64}});

    const std::string& language = vx::Application::systemLanguage();
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        vx::Sprite& card = vx::UiFactory::sprite(t, "Cell" + std::to_string(i + 1), "menu_card");
        const int wide = i % 8, wideRow = i / 8, tall = i % 4, tallRow = i / 4;
        placeByOrientation(
            card, {vx::Anchor::Center, {(wide - 3.5f) * 148.0f, -46.0f - (wideRow - 1) * 148.0f}, {140, 138}},
            {vx::Anchor::Center, {(tall - 1.5f) * 168.0f, -40.0f - (tallRow - 2.5f) * 180.0f}, {160, 172}});
        // The card's art has 8 pixels of shadow round its face (124 x 122 wide, 144 x 156 upright).
        // The flag sits at the top of the face; under it the name takes one line or, when long,
        // two ("Czech / Republic"), clear of the face's edges. Upright, where the cards have room,
        // the names are larger: a phone shows them at half their reference size in dp.
        // A thin edge round the flag, so a white field (England, Poland) does not run into the card.
        vx::Sprite& edge = vx::UiFactory::sprite(card.transform(), "Flag Edge" + std::to_string(i + 1), "ui_white");
        edge.setColor(kFlagEdge);
        placeByOrientation(edge, {vx::Anchor::Top, {0, -12}, {106, 72}}, {vx::Anchor::Top, {0, -14}, {124, 84}});
        vx::Button& flag = menuButton(card.transform(), "Team" + std::to_string(i + 1), vx::art::flagSpriteName(i),
                                      vx::Anchor::Top, {0, -14}, {102, 68});
        placeByOrientation(*flag.widget(), {vx::Anchor::Top, {0, -14}, {102, 68}},
                           {vx::Anchor::Top, {0, -16}, {120, 80}});
        // The whole face takes the finger, not only the flag.
        vx::Widget& face = vx::UiFactory::container(flag.transform(), "Team Face" + std::to_string(i + 1));
        face.setRaycastTarget(true);
        placeByOrientation(face, {vx::Anchor::Top, {0, 6}, {124, 122}}, {vx::Anchor::Top, {0, 8}, {144, 156}});
        vx::Label& name =
            menuText(card.transform(), "Caption" + std::to_string(i + 1), Constants::teamName(i, language), 18,
                     kMenuInk, vx::Anchor::Bottom, {0, 14}, {112, 40});
        name.setWrap(true);
        placeByOrientation(name, {vx::Anchor::Bottom, {0, 14}, {112, 40}, 18.0f},
                           {vx::Anchor::Bottom, {0, 12}, {132, 60}, 21.0f});
        parts.flags[i] = &flag;
    }
    // The way back to the title, top left: beside the banner on a landscape screen, over the
    // floodlight on an upright one, where the banner leaves no room. Backspace and Escape press it.
    parts.back = &menuButton(t, "btn_teams_back", "inbox_back", vx::Anchor::TopLeft, {212, -16}, {88, 88});
    placeByOrientation(*parts.back->widget(), {vx::Anchor::TopLeft, {212, -16}, {88, 88}},
                       {vx::Anchor::TopLeft, {30, -26}, {88, 88}});
    parts.back->cancelAction = true;
    parts.back->focusable = false;  // bound to keys already, as the duel's pause button is
    screen.gameObject().addComponent<EscapeKey>().button = parts.back;
    return parts;
}

}  // namespace content
