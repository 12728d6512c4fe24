/*
 * Builds the menu hierarchy from bare objects and gives the tests access to it by object name. The
 * helpers in the unnamed namespace create an object under a given parent and attach its
 * components, and buildMenu strings them together screen by screen. registerScenes only hands the
 * builders to the runtime, so nothing exists until a scene is loaded. The functions after it look
 * objects up by name, which makes the exact spelling of each name the link between builder, tests
 * and the code under test.
 */
#include "tests/tournament/MenuTestScene.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tournament/ChooseTeamClick.h"
#include "tournament/HomeClick.h"
#include "tournament/MenuScript.h"
#include "tournament/NextClick.h"
#include "tournament/PlayClick.h"
#include "tournament/RestartClick.h"
#include "tournament/SettingsClick.h"
#include "tournament/SettingsCloseClick.h"
#include "tournament/ToggleButton.h"

namespace menutest {

namespace {

using vx::GameObject;
using vx::Transform;

Transform& screen(const std::string& name, Transform* parent = nullptr) {
    GameObject& go = GameObject::create(name, parent);
    go.addComponent<vx::Widget>();
    return go.transform();
}

void label(Transform& parent, const std::string& name, const std::string& text = "") {
    GameObject::create(name, &parent).addComponent<vx::Label>().setText(text);
}

vx::Sprite& sprite(Transform& parent, const std::string& name, const std::string& spriteName = "") {
    auto& s = GameObject::create(name, &parent).addComponent<vx::Sprite>();
    s.setSpriteName(spriteName);
    return s;
}

// The click handler captures the component by reference, so both must live equally long; they sit
// on the same object. The component is returned so that the caller can fill in its fields, as the
// team buttons do with index.
template <class Click>
Click& button(Transform& parent, const std::string& name, const std::string& spriteName = "") {
    GameObject& go = sprite(parent, name, spriteName).gameObject();
    auto& c = go.addComponent<Click>();
    go.addComponent<vx::Button>().onClick.push_back([&c] { c.OnClick(); });
    return c;
}

// The label name has two spaces after the dash, unlike the other labels: row 2 gives
// "Match2_Flag1", "Match2_Flag2" and "Label -  Match2".
void matchRow(Transform& parent, int n) {
    const std::string row = "Match" + std::to_string(n);
    sprite(parent, row + "_Flag1");
    sprite(parent, row + "_Flag2");
    label(parent, "Label -  " + row);
}

// Rows count from 1 on each screen, so Match1 and btn_play exist once per round and a name alone
// does not tell which screen a widget belongs to.
void roundScreen(const std::string& name, int matches) {
    Transform& s = screen(name);
    label(s, "Label - Group");
    for (int n = 1; n <= matches; ++n) matchRow(s, n);
    button<PlayClick>(s, "btn_play");
}

// The knob is a child of its background and the button sits on the background. Tests therefore
// click "toggle_on bg" but read position and on/off sprite from "toggle_on".
void toggle(Transform& panel, const std::string& knobName, int type) {
    GameObject& bg = sprite(panel, knobName + " bg", "on_bg@sprite").gameObject();
    GameObject& knob = sprite(bg.transform(), knobName, "toggle_on_en").gameObject();
    auto& t = knob.addComponent<ToggleButton>();
    t.toggleBg = &bg;
    t.type = type;
    bg.addComponent<vx::Button>().onClick.push_back([&t] { t.ToggleMove(); });
}

void buildMenu() {
    GameObject& script = GameObject::create("MenuScript");
    script.addComponent<vx::AudioSource>();
    auto& menuScript = script.addComponent<MenuScript>();
    // 441 samples at 44100 per second make a clip of 10 ms.
    menuScript.ClickSound = std::make_shared<vx::AudioClip>("click", 44100, 1, std::vector<float>(441, 0.1f));
    menuScript.EndSound = std::make_shared<vx::AudioClip>("end", 44100, 1, std::vector<float>(441, 0.1f));
    auto& music = GameObject::create("MusicSource").addComponent<vx::AudioSource>();
    music.setClip(std::make_shared<vx::AudioClip>("music", 44100, 1, std::vector<float>(44100, 0.1f)));
    music.setLoop(true);
    // Loading the scene must not start the music by itself; other code has to play this source.
    music.setPlayOnAwake(false);

    Transform& menu = screen("Menu");
    sprite(menu, "title", "menu_title");
    button<PlayClick>(menu, "btn_start", "start_button");
    button<SettingsClick>(menu, "btn_settings");
    // Settings hangs under Menu, so opening it cannot simply switch Menu off: the title and the
    // two menu buttons are hidden one by one.
    Transform& settings = screen("Settings", &menu);
    sprite(settings, "settings_bg", "settings_panel");
    toggle(settings, "toggle_on", 0);
    toggle(settings, "toggle_on2", 1);
    button<SettingsCloseClick>(settings, "btn_settings_close");

    Transform& teams = screen("Teams");
    label(teams, "Label - Choose Team");
    // Names count from 1 while flags and indices count from 0: the first button is Team1 with
    // flag_0 and index 0, the last is Team24 with flag_23 and index 23.
    for (int i = 0; i < 24; ++i)
        button<ChooseTeamClick>(teams, "Team" + std::to_string(i + 1), "flag_" + std::to_string(i)).index = i;

    // Built before the pre-match screen, whose widgets share the match row names.
    Transform& groups = screen("Groups");
    label(groups, "Label - Group");
    for (const char* column : {"Point", "Win", "Draw", "Lose", "Adv"})
        label(groups, std::string("Label - ") + column, column);
    for (int r = 1; r <= 4; ++r) {
        const std::string n = std::to_string(r);
        label(groups, "Label - Team" + n);
        sprite(groups, "Flag" + n);
        // Row cells start empty and add the row number to the heading's name: "Label - Point" is
        // the heading, "Label - Point1" the cell of the first team.
        for (const char* column : {"Point", "Win", "Draw", "Lose", "Adv"})
            label(groups, std::string("Label - ") + column + n);
    }
    label(groups, "Label - Next");
    matchRow(groups, 1);
    matchRow(groups, 2);
    button<PlayClick>(groups, "btn_play");
    button<HomeClick>(groups, "btn_home");

    roundScreen("Round16", 8);
    roundScreen("Quarter", 4);
    roundScreen("Semi", 2);
    roundScreen("Final", 1);

    Transform& match = screen("Match");
    matchRow(match, 1);

    Transform& popup = screen("Endpopup");
    label(popup, "Label - Score Text");
    label(popup, "Label - End Score");
    label(popup, "Label - Best Score");
    label(popup, "Label - End Result");
    GameObject::create("fx_effect", &popup);
    button<HomeClick>(popup, "btn_popup_home");
    button<RestartClick>(popup, "btn_restart");
}

}  // namespace

void registerScenes() {
    vx::Runtime::registerScene("Menu", buildMenu);
    vx::Runtime::registerScene("Game", [] {
        Transform& popup = screen("Duel End Popup");
        button<NextClick>(popup, "btn_next");
    });
}

// A missing object and an object without a button end in the same failure. It is non-fatal, so the
// test goes on after it.
void click(const std::string& name) {
    GameObject* go = GameObject::find(name);
    vx::Button* b = go ? go->getComponent<vx::Button>() : nullptr;
    if (b)
        b->click();
    else
        ADD_FAILURE() << "no shown button " << name;
}

bool shown(const std::string& name) { return GameObject::find(name) != nullptr; }

// The placeholder names the missing label, so a failed comparison explains itself and a missing
// label is not mistaken for one with empty text.
std::string text(const std::string& label) {
    GameObject* go = GameObject::find(label);
    vx::Label* l = go ? go->getComponent<vx::Label>() : nullptr;
    return l ? l->text() : "<no label " + label + ">";
}

std::string sprite(const std::string& name) {
    GameObject* go = GameObject::find(name);
    vx::Sprite* s = go ? go->getComponent<vx::Sprite>() : nullptr;
    return s ? s->spriteName() : "<no sprite " + name + ">";
}

}  // namespace menutest
