#include "app/MainLoopStep.h"

#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/TexturesAhead.h"
#include "platform/core/Heap.h"
#include "platform/core/Runtime.h"
#include "platform/render/DrawSystem.h"
#include "tournament/MainManager.h"

void MainLoopStep::prefetchAhead(const std::string& firstScene, const std::string& language) {
    _prefetching = true;
    _language = language;
    // The logo's own first: the menu's can wait for the logo's first frame, three seconds before
    // the menu loads, and does not hold up that frame meanwhile.
    _menuArtAsked = firstScene != content::kLogoScene;
    if (firstScene == content::kLogoScene || firstScene == content::kLoadingScene) content::prefetchLogoAssets();
    if (firstScene == content::kLoadingScene || firstScene == MainManager::kMenuScene) content::prefetchMenuAssets(language);
    // A run that starts in the duel makes its sounds while the window opens.
    _duelSoundsAsked = firstScene == MainManager::kGameScene;
    if (_duelSoundsAsked) content::prefetchDuelAssets(true);
}

bool MainLoopStep::run(vx::Runtime& runtime, float seconds, std::string& error) {
    _scripted.beforeTick(runtime, seconds);
    runtime.tick(seconds);
    ++_frames;
    settleHeap(runtime);
    if (_prefetching) afterFrame(runtime);
    return _scripted.healthy(error);
}

void MainLoopStep::settleHeap(const vx::Runtime& runtime) {
    // The old scene's objects, pictures and sounds were freed with it: their pages go back to the
    // system before the new scene fills the holes, and again once the renderer has dropped them.
    if (runtime.activeSceneName() != _scene) {
        _scene.assign(runtime.activeSceneName());
        vx::Heap::giveBackFreePages();
        _settleFrame = _frames + kSettleFrames;
    } else if (_frames == _settleFrame) {
        vx::Heap::giveBackFreePages();
    }
}

bool MainLoopStep::over() const { return _scripted.over(); }

void MainLoopStep::afterFrame(const vx::Runtime& runtime) {
    const vx::DrawSystem* draw = runtime.findSystem<vx::DrawSystem>();
    if (!draw || draw->framesDrawn() == 0) return;
    content::askTexturesAhead(runtime, _language);
    if (!_menuArtAsked) {
        content::prefetchMenuAssets(_language);
        _menuArtAsked = true;
    }
    if (!_duelSoundsAsked && runtime.activeSceneName() == MainManager::kMenuScene) {
        content::prefetchDuelAssets(false);
        _duelSoundsAsked = true;
    }
}
