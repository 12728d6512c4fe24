#include "content/menu/MatchScreen.h"

#include "content/art/Flags.h"
#include "content/menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace content {

vx::GameObject& buildMatchScreen(vx::Transform& canvas) {
    vx::Widget& screen = menuScreen(canvas, "Match");
    vx::Transform& t = screen.transform();

    vx::Sprite& card = menuCard(t, "Match Card");
    placeByOrientation(card, {vx::Anchor::Center, {0, 50}, {960, 330}}, {vx::Anchor::Center, {0, 130}, {680, 520}});
    vx::Transform& c = card.transform();
    menuCardHeader(c, "Match Header", 40);
    const vx::Vec2 flag{204, 136};
    vx::Sprite& home = menuPicture(c, "Match1_Flag1", vx::art::flagSpriteName(0), vx::Anchor::Left, {50, -14}, flag);
    placeByOrientation(home, {vx::Anchor::Left, {50, -14}, flag}, {vx::Anchor::Top, {-150, -90}, flag});
    vx::Sprite& away = menuPicture(c, "Match1_Flag2", vx::art::flagSpriteName(0), vx::Anchor::Right, {-50, -14}, flag);
    placeByOrientation(away, {vx::Anchor::Right, {-50, -14}, flag}, {vx::Anchor::Top, {150, -90}, flag});
    vx::Label& names = menuText(c, "Label -  Match1", "", 40, kMenuBlue, vx::Anchor::Center, {0, -14}, {440, 90});
    placeByOrientation(names, {vx::Anchor::Center, {0, -14}, {440, 90}}, {vx::Anchor::Bottom, {0, 110}, {620, 90}});

    vx::Sprite& loading = menuPicture(t, "loading", "loading_English", vx::Anchor::Bottom, {0, 70}, {560, 96});
    placeByOrientation(loading, {vx::Anchor::Bottom, {0, 70}, {560, 96}}, {vx::Anchor::Bottom, {0, 260}, {560, 96}});
    return screen.gameObject();
}

}  // namespace content
