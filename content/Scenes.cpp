/*
 * Ties each scene name to the function that builds it, so the runtime can start a scene by name,
 * including the one firstScene() returns.
 */
#include "content/Scenes.h"

#include "content/scenes/DemoScenes.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/PracticeScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

namespace content {

void registerScenes() {
    // An empty scene: the runtime's own smoke test, and a blank stage for tools.
    vx::Runtime::registerScene("Empty", [] {});
    // Names held as constants are also compared with the active scene's name in
    // askTexturesAhead(); a differing literal here would match no branch there, and that scene
    // would get no uploads ahead.
    vx::Runtime::registerScene(MainManager::kGameScene, buildGameScene);
    vx::Runtime::registerScene(kLogoScene, buildLogoScene);
    vx::Runtime::registerScene(kLoadingScene, buildLoadingScene);
    vx::Runtime::registerScene(MainManager::kMenuScene, buildMenuScene);
    vx::Runtime::registerScene("Practice", buildPracticeScene);
    vx::Runtime::registerScene("Showcase", buildShowcaseScene);
    vx::Runtime::registerScene("ShootDemo", buildShootDemoScene);
    vx::Runtime::registerScene("KeeperDemo", buildKeeperDemoScene);
    vx::Runtime::registerScene("ShooterDemo", buildShooterDemoScene);
}

// Has to be one of the names registered above.
std::string firstScene() { return kLogoScene; }

}  // namespace content
