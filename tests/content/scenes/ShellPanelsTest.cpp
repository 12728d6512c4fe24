#include <gtest/gtest.h>

#include <string>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The title screen's panels and popups in the real menu scene, through the pointer.
class ShellPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::registerResources();
        content::registerScenes();
        rt.setSettings(std::make_unique<SettingsStore>());
        ASSERT_TRUE(rt.loadScene("Menu"));
        frames(3);
    }
    void TearDown() override { Resources::reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.tick(kFrame);
    }
    void tap(const std::string& name) {
        GameObject* go = GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        rt.system<UiSystem>().layout();
        const Vec2 at = go->getComponent<Widget>()->screenRect().center();
        rt.input().pointerDown(at);
        rt.input().pointerUp(at);
        frames(3);
    }
    static std::string spriteOf(const char* name) {
        GameObject* go = GameObject::find(name);
        return go ? go->getComponent<Sprite>()->spriteName() : "";
    }

    Runtime rt;
};

TEST_F(ShellPanelsTest, ReadingBothMessagesClearsTheBadge) {
    EXPECT_EQ(GameObject::find("Messages Popup"), nullptr);
    EXPECT_EQ(spriteOf("Messages Badge"), "message_alram_02@sprite");
    tap("menu03_message");
    frames(60);
    ASSERT_NE(GameObject::find("Messages Popup"), nullptr);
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
    EXPECT_EQ(panel->transform().localScale(), Vec3(1.0f));
    tap("btn_close");
    EXPECT_EQ(GameObject::find("Settings"), nullptr);
}

}  // namespace
