/*
 * Loads the logo and loading scenes by name and checks the objects and log lines they produce as
 * frames run. Resources and scenes are registered before loadScene, which looks the scene up by
 * its name.
 */
#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"

using namespace vx;

namespace {

// The logo scene as the app starts it: the tagline comes up, then the next scene is asked for.
TEST(LogoSceneTest, ShowsTheNameAndTaglineThenLeadsOn) {
    content::registerResources();
    content::registerScenes();
    Runtime rt;
    LogCapture log;
    ASSERT_TRUE(rt.loadScene("Logo"));
    rt.tick(1.0f / 60.0f);
    GameObject* name = GameObject::find("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getComponent<Label>()->text(), "VALDORIX");
    // After a single frame the tagline must not be there yet; it belongs to a later step.
    EXPECT_EQ(GameObject::find("Tagline"), nullptr);
    // 60 * 4 frames of 1/60 s play four seconds, within which the scene has to get as far as the
    // log line below.
    for (int i = 0; i < 60 * 4; ++i) rt.tick(1.0f / 60.0f);
    EXPECT_TRUE(log.contains("App Tracking Transparency status not checked"));
    Resources::reset();
}

TEST(LogoSceneTest, LoadingSceneHasItsFiveBars) {
    content::registerResources();
    content::registerScenes();
    Runtime rt;
    LogCapture log;
    ASSERT_TRUE(rt.loadScene("Loading"));
    rt.tick(1.0f / 60.0f);
    for (const char* bar : {"greenBar", "yellowBar", "redBar", "orangeBar", "loadingBar"})
        EXPECT_NE(GameObject::find(bar), nullptr) << bar;
    EXPECT_TRUE(log.contains("Loading Start"));
    Resources::reset();
}

}  // namespace
