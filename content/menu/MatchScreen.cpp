#include "content/menu/MatchScreen.h"

#include "content/art/Flags.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/StageCaption.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace content {

vx::GameObject& buildMatchScreen(vx::Transform& canvas, const StageCaptions& stages) {
    vx::Widget& screen = menuScreen(canvas, "Match");
    vx::Transform& t = screen.transform();

    vx::Sprite& card = menuCard(t, "Match Card");
    placeByOrientation(card, {vx::Anchor::Center, {0, 50}, {960, 330}}, {vx::Anchor::Center, {0, 130}, {680, 520}});
    vx::Transform& c = card.transform();
    // The band carries the stage being played, as the group and round cards do.
    vx::Sprite& header = menuCardHeader(c, "Match Header", 64);
    vx::Label& stage =
        menuText(header.transform(), "Label - Stage", "", 38, kMenuWhite, vx::Anchor::Center, {0, 0}, {600, 52});
    stage.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    stage.setSize({-60.0f, -10.0f});
    auto& caption = stage.gameObject().addComponent<StageCaption>();
    caption.target = &stage;
    caption.stages = stages;

    // Under the band: the flags at the sides and the names between them, with room to spare on
    // both sides of the names, so a long pair shrinks before it reaches a flag.
    const vx::Vec2 flag{180, 120};
    vx::Sprite& home = menuPicture(c, "Match1_Flag1", vx::art::flagSpriteName(0), vx::Anchor::Left, {50, -30}, flag);
    placeByOrientation(home, {vx::Anchor::Left, {50, -30}, flag}, {vx::Anchor::Top, {-150, -110}, {204, 136}});
    vx::Sprite& away = menuPicture(c, "Match1_Flag2", vx::art::flagSpriteName(0), vx::Anchor::Right, {-50, -30}, flag);
    placeByOrientation(away, {vx::Anchor::Right, {-50, -30}, flag}, {vx::Anchor::Top, {150, -110}, {204, 136}});
    vx::Label& names = menuText(c, "Label -  Match1", "", 40, kMenuBlue, vx::Anchor::Center, {0, -30}, {460, 90});
    placeByOrientation(names, {vx::Anchor::Center, {0, -30}, {460, 90}}, {vx::Anchor::Bottom, {0, 100}, {600, 90}});

    vx::Sprite& loading = menuPicture(t, "loading", "loading_English", vx::Anchor::Bottom, {0, 70}, {560, 96});
    placeByOrientation(loading, {vx::Anchor::Bottom, {0, 70}, {560, 96}}, {vx::Anchor::Bottom, {0, 260}, {560, 96}});
    return screen.gameObject();
}

}  // namespace content
