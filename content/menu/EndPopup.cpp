#include "content/menu/EndPopup.h"

#include "content/menu/MenuWidgets.h"
#include "content/menu/Spin.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace content {

EndPopup buildEndPopup(vx::Transform& canvas) {
    EndPopup parts;
    vx::Widget& popup = vx::UiFactory::container(canvas, "Endpopup");
    parts.popup = &popup.gameObject();
    vx::Transform& t = popup.transform();
    vx::Sprite& shade = vx::UiFactory::sprite(t, "Endpopup Shade", "ui_white");
    shade.stretch();
    shade.setColor({0.0f, 0.02f, 0.1f, 0.6f});
    shade.setRaycastTarget(true);

    vx::Widget& fx = vx::UiFactory::container(t, "fx_effect");
    vx::Sprite& rays = menuPicture(fx.transform(), "Rays", "menu_rays", vx::Anchor::Center, {0, 150}, {980, 980});
    rays.gameObject().addComponent<Spin>().degreesPerSecond = 12.0f;
    for (int side : {-1, 1}) {
        vx::Sprite& cup = menuPicture(fx.transform(), side < 0 ? "Trophy Left" : "Trophy Right", "menu_trophy",
                                      vx::Anchor::Center, {side * 440.0f, -20}, {200, 255});
        placeByOrientation(cup, {vx::Anchor::Center, {side * 440.0f, -20}, {200, 255}},
                           {vx::Anchor::Center, {side * 250.0f, 420}, {150, 191}});
    }

    vx::Sprite& card = menuCard(t, "Endpopup Card");
    placeByOrientation(card, {vx::Anchor::Center, {0, -36}, {600, 520}}, {vx::Anchor::Center, {0, -40}, {640, 580}});
    vx::Transform& c = card.transform();
    menuPicture(c, "title2", "menu_English", vx::Anchor::Top, {0, 84}, {360, 151});
    menuText(c, "Label - End Result", "YOU WIN!", 62, kMenuBlue, vx::Anchor::Top, {0, -86}, {540, 84});
    menuText(c, "Label - Score Text", "SCORE", 28, kMenuInk, vx::Anchor::Top, {0, -178}, {400, 40});
    menuText(c, "Label - End Score", "0", 92, kMenuBlue, vx::Anchor::Top, {0, -216}, {500, 110});
    menuText(c, "Label - Best Score", "BEST SCORE: 0", 28, kMenuInk, vx::Anchor::Top, {0, -334}, {520, 40});
    parts.home = &menuButton(c, "btn_popup_home", "btn_round_home", vx::Anchor::Bottom, {-100, -50}, {128, 128});
    parts.restart = &menuButton(c, "btn_restart", "btn_round_restart", vx::Anchor::Bottom, {100, -50}, {128, 128});
    return parts;
}

}  // namespace content
