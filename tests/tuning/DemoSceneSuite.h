#pragma once

#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"

// One demo scene for a whole test suite, loaded by name as the game loads it, on the 1280 x 720
// screen the panels are laid out for.
template <class Suite>
class DemoSceneSuite : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void open(const char* scene) {
        content::registerResources();
        content::registerScenes();
        rt = new vx::Runtime;
        rt->setScreenSize(1280, 720);
        vx::Random::seed(11);
        ASSERT_TRUE(rt->loadScene(scene));
        rt->tick(kFrame);
        rt->tick(kFrame);
    }
    static void TearDownTestSuite() {
        delete rt;
        rt = nullptr;
        vx::Resources::reset();
    }

    static void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kFrame) rt->tick(kFrame);
    }
    // A component of the scene by type; fails the test when there is none.
    template <class T>
    static T& the() {
        T* c = vx::findObjectOfType<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    template <class T>
    static T& widget(const char* name) {
        vx::GameObject* go = vx::GameObject::find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->getComponent<T>();
    }

    static inline vx::Runtime* rt = nullptr;
};
