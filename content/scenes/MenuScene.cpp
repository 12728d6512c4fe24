#include "content/scenes/MenuScene.h"

#include "content/menu/Backdrop.h"
#include "content/menu/EndPopup.h"
#include "content/menu/GroupsScreen.h"
#include "content/menu/MatchScreen.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/RoundScreen.h"
#include "content/menu/TeamsScreen.h"
#include "content/menu/TitleScreen.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace content {

void buildMenuScene() {
    installMenuSprites();
    vx::Canvas& canvas = vx::UiFactory::canvas("Menu Canvas");
    vx::Transform& root = canvas.transform();
    buildMenuBackdrop(root);
    // The order matters to the lookups by name: the group table's widgets come before the
    // pre-match screen's widgets of the same names, and the popup is drawn over every screen.
    const TitleScreen title = buildTitleScreen(root);
    const TeamsScreen teams = buildTeamsScreen(root);
    const GroupsScreen groups = buildGroupsScreen(root);
    const RoundScreen round16 = buildRoundScreen(root, "Round16", "ROUND OF 16", 8);
    const RoundScreen quarter = buildRoundScreen(root, "Quarter", "QUARTER-FINAL", 4);
    const RoundScreen semi = buildRoundScreen(root, "Semi", "SEMI-FINAL", 2);
    const RoundScreen final = buildRoundScreen(root, "Final", "FINAL MATCH", 1);
    vx::GameObject& matchScreen = buildMatchScreen(root);
    const EndPopup end = buildEndPopup(root);

    vx::GameObject& music = vx::GameObject::create("MusicSource");
    auto& musicSource = music.addComponent<vx::AudioSource>();
    musicSource.setClip(vx::Resources::load<vx::AudioClip>("Sound/BG_Football_Menu"));
    musicSource.setLoop(true);

    vx::GameObject& effects = vx::GameObject::create("MenuScript");
    effects.addComponent<vx::AudioSource>();
}

}  // namespace content
