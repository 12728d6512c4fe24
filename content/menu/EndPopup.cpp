/*
 * Assembles the end popup from back to front: the shade, the rays and trophies, then the card with
 * its texts, stars and buttons. Everything hangs under one root object, which also carries two
 * components: starManager receives the two stars, FxParticle the card and the rays. The caller
 * gets back just the root and the two buttons.
 */
#include "content/menu/EndPopup.h"

#include "content/menu/MenuWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "shell/FxParticle.h"
#include "shell/starManager.h"
#include "tournament/GameTexts.h"

namespace content {

EndPopup buildEndPopup(vx::Transform& canvas) {
    EndPopup parts;
    vx::Widget& popup = vx::UiFactory::container(canvas, "Endpopup");
    parts.popup = &popup.gameObject();
    vx::Transform& t = popup.transform();
    vx::Sprite& shade = vx::UiFactory::sprite(t, "Endpopup Shade", "ui_white");
    shade.stretch();
    shade.setColor({0.0f, 0.02f, 0.1f, 0.6f});
    // The shade covers the canvas and takes raycasts, so a press beside the card lands on it and
    // not on the screen below.
    shade.setRaycastTarget(true);

    vx::Widget& fx = vx::UiFactory::container(t, "fx_effect");
    vx::Sprite& rays = menuPicture(fx.transform(), "Rays", "menu_rays", vx::Anchor::Center, {0, 150}, {980, 980});
    rays.transform().setLocalScale(vx::Vec3(0.3f));  // the light grows in behind the card
    for (int side : {-1, 1}) {
        vx::Sprite& cup = menuPicture(fx.transform(), side < 0 ? "Trophy Left" : "Trophy Right", "menu_trophy",
                                      vx::Anchor::Center, {side * 440.0f, -20}, {200, 255});
        // In landscape the trophies flank the card: 440 - 200 / 2 = 340 from the centre, past the
        // card's half width of 300. Portrait has no room there, so they shrink and move above it.
        placeByOrientation(cup, {vx::Anchor::Center, {side * 440.0f, -20}, {200, 255}},
                           {vx::Anchor::Center, {side * 250.0f, 420}, {150, 191}});
    }

    vx::Sprite& card = menuCard(t, "Endpopup Card");
    placeByOrientation(card, {vx::Anchor::Center, {0, -36}, {600, 520}}, {vx::Anchor::Center, {0, -40}, {640, 580}});
    vx::Transform& c = card.transform();
    menuPicture(c, "title2", "menu_English", vx::Anchor::Top, {0, 84}, {360, 151});
    // Each text starts below the end of the one before: this one ends at 86 + 84 = 170, the next
    // begins at 178.
    menuText(c, "Label - End Result", GameTexts::get("strWin"), 62, kMenuBlue, vx::Anchor::Top, {0, -86}, {540, 84});
    menuText(c, "Label - Score Text", GameTexts::get("strScore"), 28, kMenuInk, vx::Anchor::Top, {0, -178}, {400, 40});
    menuText(c, "Label - End Score", "0", 92, kMenuBlue, vx::Anchor::Top, {0, -216}, {500, 110});
    menuText(c, "Label - Best Score", GameTexts::get("strBestScore") + "0", 28, kMenuInk, vx::Anchor::Top, {0, -334},
             {520, 40});
    // Two stars pop up over the title, one after the other.
    auto& stars = popup.gameObject().addComponent<starManager>();
    for (int side : {-1, 1}) {
        vx::Sprite& star = menuPicture(c, side < 0 ? "Star Left" : "Star Right", "end_star", vx::Anchor::Top,
                                       {side * 230.0f, 40}, {96, 96});
        // Both stars start inactive and are handed to starManager, left as starObj01, right as
        // starObj02.
        star.gameObject().setActive(false);
        (side < 0 ? stars.starObj01 : stars.starObj02) = &star.gameObject();
    }
    // The card springs in as the popup opens, and the light turns behind it.
    card.transform().setLocalScale(vx::Vec3(0.6f));
    auto& light = popup.gameObject().addComponent<FxParticle>();
    // The field takes the card, not the popup root, whose scale would also act on the shade and
    // the trophies.
    light.endPopup = &card.gameObject();
    light.fxEffect = &rays.gameObject();

    parts.home = &menuButton(c, "btn_popup_home", "btn_round_home", vx::Anchor::Bottom, {-100, -50}, {128, 128});
    parts.restart = &menuButton(c, "btn_restart", "btn_round_restart", vx::Anchor::Bottom, {100, -50}, {128, 128});
    return parts;
}

}  // namespace content
