#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

// The game's scenes on a runtime with a store in memory, played a frame at a time through the
// pointer and the keys as a player would.
class MenuRun : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        content::registerResources();
        content::registerScenes();
        rt.setSettings(std::make_unique<vx::SettingsStore>());
    }
    void TearDown() override { vx::Resources::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.tick(kFrame);
    }
    // A tap at the centre of the shown widget of that name.
    void tap(const std::string& name) {
        vx::GameObject* go = vx::GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        rt.system<vx::UiSystem>().layout();
        const vx::Vec2 at = go->getComponent<vx::Widget>()->screenRect().center();
        rt.input().pointerDown(at);
        rt.input().pointerUp(at);
        frames(3);
    }
    void key(vx::Key k) {
        rt.input().keyDown(k);
        frames(1);
        rt.input().keyUp(k);
        frames(3);
    }
    static bool shown(const char* name) { return vx::GameObject::find(name) != nullptr; }

    vx::Runtime rt;
};
