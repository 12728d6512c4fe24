/*
 * Opens the title screen's message popup and settings panel with taps and checks the sprites,
 * scale and objects that result. Each test starts on the loaded menu, and the waits between taps
 * give the opening and closing animations time to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Sprite.h"
#include "tests/content/scenes/MenuRun.h"

using namespace vx;

namespace {

// The title screen's panels and popups in the real menu scene, through the pointer.
class ShellPanelsTest : public MenuRun {
protected:
    void SetUp() override {
        // The base registers the resources and scenes, so it has to run before the menu is loaded.
        MenuRun::SetUp();
        ASSERT_TRUE(rt.loadScene("Menu"));
        frames(3);
    }
    static std::string spriteOf(const char* name) {
        GameObject* go = GameObject::find(name);
        // A missing or hidden object gives an empty name, so the comparison fails instead of
        // reading through null.
        return go ? go->getComponent<Sprite>()->spriteName() : "";
    }
};

TEST_F(ShellPanelsTest, ReadingBothMessagesClearsTheBadge) {
    EXPECT_EQ(GameObject::find("Messages Popup"), nullptr);
    EXPECT_EQ(spriteOf("Messages Badge"), "message_alram_02@sprite");
    tap("menu03_message");
    frames(60);
    ASSERT_NE(GameObject::find("Messages Popup"), nullptr);
    // Reading the first of two messages moves badge and count from their 02 to their 01 sprites;
    // reading the second removes both.
    tap("heart_normal");
    EXPECT_EQ(spriteOf("Messages Badge"), "message_alram_01@sprite");
    EXPECT_EQ(spriteOf("Messages Count"), "count_01@sprite");
    EXPECT_NE(GameObject::find("heart_dim"), nullptr);
    tap("conis_normal");
    frames(1);
    EXPECT_EQ(GameObject::find("Messages Badge"), nullptr);
    EXPECT_EQ(GameObject::find("Messages Count"), nullptr);
    tap("button_back");
    frames(70);
    EXPECT_EQ(GameObject::find("Messages Popup"), nullptr);
    EXPECT_NE(GameObject::find("btn_start"), nullptr);
}

TEST_F(ShellPanelsTest, SettingsPanelSpringsOpen) {
    tap("btn_settings");
    frames(15);
    GameObject* panel = GameObject::find("settings_bg");
    ASSERT_NE(panel, nullptr);
    // Compared exactly: after 18 frames, or 0.3 s, the spring has to rest at 1.
    EXPECT_EQ(panel->transform().localScale(), Vec3(1.0f));
    for (const char* inbox : {"menu03_message", "menu04_achivement"}) {  // under the panel's shade
        // The tap still finds the inbox button and presses at its centre, but the shade above
        // takes the press, so no popup may appear even after a second.
        tap(inbox);
        frames(60);
        EXPECT_EQ(GameObject::find("Messages Popup"), nullptr) << inbox;
        EXPECT_EQ(GameObject::find("Achievements Popup"), nullptr) << inbox;
    }
    tap("btn_close");
    EXPECT_EQ(GameObject::find("Settings"), nullptr);
}

}  // namespace
