/*
 * Dresses the loading screen for the device language, then starts the menu scene's load and looks
 * at it once a frame until it is done. Load() and onDestroy() share _load, and whichever finds it
 * finished writes the closing log line.
 */
#include "shell/LoadingScript.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Sprite.h"
#include "tournament/MainManager.h"

namespace {

// A missing object, or one without a sprite, is passed over, so the load goes on without that
// artwork.
void setSprite(const char* objectName, const std::string& spriteName) {
    if (vx::GameObject* go = vx::GameObject::find(objectName))
        if (auto* sprite = go->getComponent<vx::Sprite>()) sprite->setSpriteName(spriteName);
}

std::string progressText(float progress) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(progress));
    return buf;
}

}  // namespace

void LoadingScript::start() { startRoutine(Load()); }

vx::Routine LoadingScript::Load() {
    vx::Log::info("Loading Start");
    // Every language gets its own artwork, English included.
    const std::string& lang = vx::Application::systemLanguage();
    setSprite("loading", "loading_" + lang);
    setSprite("title", "menu_" + lang);
    _load = vx::Runtime::current().loadSceneAsync(MainManager::kMenuScene);
    if (!_load) co_return;
    while (!_load->isDone) {
        co_await vx::nextFrame();
        vx::Log::info("Loading progress: " + progressText(_load->progress));
    }
    vx::Log::info("Loading done");
    // Letting go of the load keeps onDestroy() from logging the end a second time.
    _load.reset();
}

void LoadingScript::onDestroy() {
    if (_load && _load->isDone) vx::Log::info("Loading done");
}
