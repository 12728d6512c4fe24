#include "content/scenes/MenuScene.h"

#include "content/menu/Backdrop.h"
#include "content/menu/EndPopup.h"
#include "content/menu/GroupsScreen.h"
#include "content/menu/MatchScreen.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/RoundScreen.h"
#include "content/menu/ShellPanels.h"
#include "content/menu/TeamsScreen.h"
#include "content/menu/TitleScreen.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "shell/MoreClick.h"
#include "shell/RateMyAppAdvanced.h"
#include "shell/ScoreClick.h"
#include "shell/ShareClick.h"
#include "tournament/ChooseTeamClick.h"
#include "tournament/GameTexts.h"
#include "tournament/HomeClick.h"
#include "tournament/MainManager.h"
#include "tournament/MenuScript.h"
#include "tournament/PlayClick.h"
#include "tournament/RestartClick.h"
#include "tournament/SettingsClick.h"
#include "tournament/SettingsCloseClick.h"
#include "tournament/ToggleButton.h"

namespace content {

namespace {

// Puts a click component on the button's object and lets the button call it.
template <class Click>
Click& onClick(vx::Button& button) {
    // The component lives on the button's own object, so the reference held by the callback refers
    // to something that shares the button's object. It is returned so that the caller can set its
    // fields, as the team flags do with index.
    Click& click = button.gameObject().addComponent<Click>();
    button.onClick.push_back([&click] { click.OnClick(); });
    return click;
}

// The menu's click for a button whose own action plays none (the play, start and flag buttons
// click through PlayNext), heard before the action: an advertisement that opens mutes the game.
template <class Click>
Click& onClickWithSound(vx::Button& button) {
    button.onClick.push_back([] { MainManager::Instance().PlayClickSound(); });
    return onClick<Click>(button);
}

// The knob carries the switch; a press anywhere on its track flips it. The click comes after the
// flip, so switching the sound off is silent and switching it on is heard.
void slideSwitch(vx::Button& track, vx::GameObject& knob, int type) {
    ToggleButton& toggle = knob.addComponent<ToggleButton>();
    toggle.toggleBg = &track.gameObject();
    toggle.type = type;
    track.onClick.push_back([&toggle] { toggle.ToggleMove(); });
    track.onClick.push_back([] { MainManager::Instance().PlayClickSound(); });
}

}  // namespace

void buildMenuScene() {
    installMenuSprites();
    installShellSprites();
    vx::Canvas& canvas = vx::UiFactory::canvas("Menu Canvas");
    vx::Transform& root = canvas.transform();
    buildMenuBackdrop(root);
    // The order matters to the lookups by name: the group table's widgets come before the
    // pre-match screen's widgets of the same names, and the popup is drawn over every screen.
    const TitleScreen title = buildTitleScreen(root);
    buildInboxPanels(title);
    const TeamsScreen teams = buildTeamsScreen(root);
    const GroupsScreen groups = buildGroupsScreen(root);
    const RoundScreen round16 = buildRoundScreen(root, "Round16", GameTexts::get("strRound16"), 8);
    const RoundScreen quarter = buildRoundScreen(root, "Quarter", GameTexts::get("strQuarter"), 4);
    const RoundScreen semi = buildRoundScreen(root, "Semi", GameTexts::get("strSemi"), 2);
    const RoundScreen final = buildRoundScreen(root, "Final", GameTexts::get("strFinal"), 1);
    using State = MainManager::GameState;
    buildMatchScreen(root, {{State::Groups, groups.caption},
                            {State::Round16, round16.caption},
                            {State::Quarter, quarter.caption},
                            {State::Semi, semi.caption},
                            {State::Final, final.caption}});
    const EndPopup end = buildEndPopup(root);

    vx::GameObject& music = vx::GameObject::create("MusicSource");
    auto& musicSource = music.addComponent<vx::AudioSource>();
    musicSource.setClip(vx::Resources::load<vx::AudioClip>("Sound/BG_Football_Menu"));
    musicSource.setLoop(true);

    vx::GameObject& effects = vx::GameObject::create("MenuScript");
    effects.addComponent<vx::AudioSource>();
    MenuScript& script = effects.addComponent<MenuScript>();
    script.ClickSound = vx::Resources::load<vx::AudioClip>("Sound/button");
    script.EndSound = vx::Resources::load<vx::AudioClip>("Sound/gameIsFinishedWistle");

    onClick<PlayClick>(*title.start);
    onClickWithSound<SettingsClick>(*title.settings);
    onClickWithSound<SettingsCloseClick>(*title.close);
    addSettingsPopup(title);
    onClickWithSound<ScoreClick>(*title.score);
    onClickWithSound<ShareClick>(*title.share);
    onClickWithSound<MoreClick>(*title.more);
    vx::GameObject::create("RateMyApp").addComponent<RateMyAppAdvanced>();
    slideSwitch(*title.musicTrack, *title.musicKnob, 0);
    slideSwitch(*title.soundTrack, *title.soundKnob, 1);
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) onClick<ChooseTeamClick>(*teams.flags[i]).index = i;
    onClickWithSound<HomeClick>(*teams.back);
    onClick<PlayClick>(*groups.play);
    onClickWithSound<HomeClick>(*groups.home);
    for (const RoundScreen* round : {&round16, &quarter, &semi, &final}) onClick<PlayClick>(*round->play);
    // Keys and pads: Enter plays on from each screen, Backspace closes the settings panel.
    title.start->defaultAction = true;
    groups.play->defaultAction = true;
    for (const RoundScreen* round : {&round16, &quarter, &semi, &final}) round->play->defaultAction = true;
    end.restart->defaultAction = true;
    title.close->cancelAction = true;
    onClickWithSound<HomeClick>(*end.home);
    onClickWithSound<RestartClick>(*end.restart);
}

}  // namespace content
