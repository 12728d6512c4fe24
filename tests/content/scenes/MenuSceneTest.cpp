/*
 * Loads the real menu scene and checks it from three sides: the names that other code looks up,
 * the layout of each screen in both orientations, and a walk from the title to the pre-match card.
 * Input goes in as pointer events at a widget's centre, so a tap also tests that nothing else lies
 * over the widget and takes the press. Screens are told apart by whether find returns them, which
 * works because it passes over inactive objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/art/Flags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "tournament/ChooseTeamClick.h"
#include "tournament/MainManager.h"
#include "tournament/MenuScript.h"
#include "tournament/ToggleButton.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::registerResources();
        content::registerScenes();
        // A new store for each test, so a switch flipped in one doesn't change how the next one
        // starts.
        rt.setSettings(std::make_unique<SettingsStore>());
    }
    void TearDown() override { Resources::reset(); }

    void load(int w = 1280, int h = 720) {
        rt.setScreenSize(w, h);
        ASSERT_TRUE(rt.loadScene("Menu"));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.tick(kFrame);
    }
    // A finger's tap at the centre of the shown widget of that name, through the input path.
    void tap(const std::string& name) {
        GameObject* go = GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        // screenRect comes from the last layout, so a widget that has just been shown or moved
        // needs a fresh one before its centre is read.
        rt.system<UiSystem>().layout();
        const Vec2 at = go->getComponent<Widget>()->screenRect().center();
        rt.input().pointerDown(at);
        rt.input().pointerUp(at);
        // Press and release are both queued before a frame runs; these three frames let the click
        // be handled and the screens change.
        frames(3);
    }
    static bool shown(const char* name) { return GameObject::find(name) != nullptr; }
    // True when `object` lies inside the object named `screen`.
    static bool inside(GameObject& object, const std::string& screen) {
        // The walk starts at the object itself, so a screen counts as inside itself: "Round16" is
        // on "Round16".
        for (Transform* t = &object.transform(); t; t = t->parent())
            if (t->gameObject().name() == screen) return true;
        return false;
    }

    Runtime rt;
    LogCapture log;
};

}  // namespace

// Before the manager hides anything, every name it resolves is found, and on the right screen: the
// group table's widgets come first among those the round and pre-match screens share.
TEST_F(MenuSceneTest, EveryLookedUpNameIsFoundOnItsScreen) {
    // No frame runs after the load, so the screens are still active and find can see them all.
    load();
    const std::vector<std::pair<std::string, std::string>> names = {
        {"title", "Menu"},
        {"btn_start", "Menu"},
        {"btn_settings", "Menu"},
        {"settings_bg", "Settings"},
        {"toggle_on", "Settings"},
        {"toggle_on2", "Settings"},
        {"Label - Choose Team", "Teams"},
        {"Label - Group", "Groups"},
        {"Label - Team4", "Groups"},
        {"Flag4", "Groups"},
        {"Label - Adv4", "Groups"},
        {"Label - Point", "Groups"},
        {"Label - Next", "Groups"},
        {"Match1_Flag1", "Groups"},
        {"Match2_Flag2", "Groups"},
        {"Label -  Match2", "Groups"},
        {"btn_play", "Groups"},
        {"btn_home", "Groups"},
        {"Round16", "Round16"},
        {"Final", "Final"},
        {"Match", "Match"},
        {"loading", "Match"},
        {"Label - End Score", "Endpopup"},
        {"Label - Best Score", "Endpopup"},
        {"Label - End Result", "Endpopup"},
        {"Label - Score Text", "Endpopup"},
        {"fx_effect", "Endpopup"},
        {"title2", "Endpopup"},
    };
    for (const auto& [name, screen] : names) {
        GameObject* go = GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_TRUE(inside(*go, screen)) << name << " is not on " << screen;
    }
    // Names count from 1 and indices from 0: "Team1" has index 0 and "Team24" has index 23, each
    // with the flag sprite of that index.
    for (int i = 0; i < 24; ++i) {
        GameObject* flag = GameObject::find("Team" + std::to_string(i + 1));
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getComponent<ChooseTeamClick>()->index, i);
        EXPECT_EQ(flag->getComponent<Sprite>()->spriteName(), art::flagSpriteName(i));
    }
    // Each round screen has its caption, all its rows and its own play button.
    for (const auto& [screen, rows] :
         std::vector<std::pair<const char*, int>>{{"Round16", 8}, {"Quarter", 4}, {"Semi", 2}, {"Final", 1}}) {
        // Collected from the screen's own children, because find would return one object for a
        // name such as "btn_play" that several screens use.
        std::set<std::string> parts;
        for (Widget* w : GameObject::find(screen)->getComponentsInChildren<Widget>())
            parts.insert(w->gameObject().name());
        // For "Semi" with 2 rows the list grows by "Label -  Match1", "Match1_Flag1", "Label -
        // Match2" and "Match2_Flag1"; the suffix goes to the stem that starts with M.
        std::vector<std::string> wanted = {"Label - Group", "btn_play"};
        for (int n = 1; n <= rows; ++n)
            for (const char* stem : {"Label -  Match", "Match"})
                wanted.push_back(stem + std::to_string(n) + (stem[0] == 'M' ? "_Flag1" : ""));
        for (const std::string& name : wanted) EXPECT_TRUE(parts.count(name)) << name << " on " << screen;
        // One row past the end must be missing, so "Semi" has no "Label -  Match3".
        EXPECT_FALSE(parts.count("Label -  Match" + std::to_string(rows + 1))) << screen;
    }
    // The type tells the two switches apart; the tap test below shows that the one with type 0
    // stores MUSIC.
    EXPECT_EQ(GameObject::find("toggle_on")->getComponent<ToggleButton>()->type, 0);
    EXPECT_NE(GameObject::find("toggle_on2")->getComponent<ToggleButton>()->type, 0);
    auto* music = GameObject::find("MusicSource")->getComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->clip());
    EXPECT_TRUE(music->loop());
    GameObject* script = GameObject::find("MenuScript");
    EXPECT_NE(script->getComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(script->getComponent<MenuScript>()->ClickSound);
}

// Every button and label of every screen lies on the screen, landscape and portrait.
TEST_F(MenuSceneTest, ScreensFitLandscapeAndPortrait) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}}) {
        load(w, h);
        frames(2);
        // Taken from the runtime's full object list, since find would miss the screens that the
        // first frames have hidden.
        std::vector<GameObject*> screens;
        for (auto& o : rt.objects())
            for (const char* s :
                 {"Menu", "Settings", "Teams", "Groups", "Round16", "Quarter", "Semi", "Final", "Match", "Endpopup"})
                if (o->name() == s) screens.push_back(o.get());
        for (GameObject* screen : screens) {
            // All the screens are hidden first and then this one is shown with its parents. The
            // other order would hide it again, and an inactive parent would keep it off the
            // screen.
            for (GameObject* s : screens) s->setActive(false);
            for (Transform* t = &screen->transform(); t; t = t->parent()) t->gameObject().setActive(true);
            frames(1);
            rt.system<UiSystem>().layout();
            std::vector<Widget*> widgets;
            // A button is a component beside its widget, while a label is itself a widget, so both
            // end up in one list.
            for (Button* b : screen->getComponentsInChildren<Button>()) widgets.push_back(b->widget());
            for (Label* l : screen->getComponentsInChildren<Label>()) widgets.push_back(l);
            int placed = 0;
            for (Widget* widget : widgets) {
                // A widget without a layout has no meaningful rectangle, so it is passed over and
                // not counted.
                if (!widget->laidOut()) continue;
                ++placed;
                const Rect r = widget->screenRect();
                // One pixel of slack on each side allows for rounding.
                EXPECT_TRUE(r.min.x >= -1 && r.min.y >= -1 && r.max.x <= w + 1 && r.max.y <= h + 1)
                    << widget->gameObject().name() << " of " << screen->name() << " at " << w << "x" << h;
            }
            // Guards against a screen that passes because nothing on it was laid out.
            EXPECT_GT(placed, 0) << screen->name();
        }
    }
}

// The real screens through the pointer: the settings panel opens and closes, a switch flips and is
// stored, and the start button and a flag lead to the group table with that country.
TEST_F(MenuSceneTest, TappingThroughTheTitleAndTheTeamChoice) {
    load();
    frames(3);
    EXPECT_TRUE(shown("title"));
    EXPECT_FALSE(shown("Settings"));
    EXPECT_FALSE(shown("Teams"));
    EXPECT_FALSE(shown("Endpopup"));

    tap("btn_settings");
    EXPECT_TRUE(shown("Settings"));
    EXPECT_FALSE(shown("title"));
    EXPECT_FALSE(shown("btn_start"));
    // 12 frames of 1/60 s are 0.2 s, on top of the three that tap has run; a tap during the spring
    // would aim at a moving knob.
    frames(12);        // the panel springs open over 0.2 s
    tap("toggle_on");  // the knob lies on its track, which takes the press
    EXPECT_EQ(GameObject::find("toggle_on")->transform().localPosition().x, -19.0f);
    // The default of -1 separates a stored 0, which is off, from a key that was never written.
    EXPECT_EQ(Settings::getInt("MUSIC", -1), 0);
    // The other switch was not touched, so its key must not exist.
    EXPECT_FALSE(Settings::hasKey("SOUND"));
    tap("btn_close");
    EXPECT_FALSE(shown("Settings"));
    for (const char* name : {"title", "btn_start", "btn_settings"}) EXPECT_TRUE(shown(name)) << name;

    tap("btn_start");
    EXPECT_TRUE(shown("Teams"));
    // "Team8" has index 7, which is the number the log line shows.
    tap("Team8");
    EXPECT_TRUE(log.contains("Choose Team: 7 Germany"));
    EXPECT_TRUE(shown("Groups"));
    EXPECT_TRUE(shown("btn_play"));
    EXPECT_EQ(MainManager::Instance().strSelectedTeam, "Germany");
    // Kept for the comparison after the next tap. The test checks just the "GROUP " prefix, so it
    // doesn't depend on which group the team is in.
    const std::string group = GameObject::find("Label - Group")->getComponent<Label>()->text();
    EXPECT_EQ(group.rfind("GROUP ", 0), 0u) << group;

    tap("btn_play");  // the pre-match card names the stage in its band
    ASSERT_TRUE(shown("Match"));
    EXPECT_EQ(GameObject::find("Label - Stage")->getComponent<Label>()->text(), group);
}
