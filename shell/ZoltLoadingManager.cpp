/*
 * Runs the logo screen as a chain of timed steps: start() schedules the text and the closing
 * animation, FadeOut hands over to GoNextScene, and that routine starts LoadNextScene. The text
 * shows after 0.5 s and the load begins about 3.0 s after the start (2.8 + 0.2). Animator and
 * objects left null are skipped, so the chain still reaches the load.
 */
#include "shell/ZoltLoadingManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiAnimator.h"

void ZoltLoadingManager::start() {
    if (logoAnimator) logoAnimator->play(panelFadeIn);
    invoke("FadeOut", 2.8f, [this] { FadeOut(); });
    invoke("ShowText", 0.5f, [this] { ShowText(); });
}

void ZoltLoadingManager::ShowText() {
    if (textObject) textObject->setActive(true);
}

void ZoltLoadingManager::FadeOut() {
    if (logoAnimator) logoAnimator->play(panelFadeOut);
    startRoutine(GoNextScene(0.2f));
}

vx::Routine ZoltLoadingManager::GoNextScene(float delayTime) {
    co_await vx::waitSeconds(delayTime);
    if (loadingAnim) loadingAnim->setActive(true);
    // No platform here asks for tracking consent, so the load starts at once.
    vx::Log::info("Plavo iOS Support: App Tracking Transparency status not checked, because the platform is not iOS.");
    startRoutine(LoadNextScene());
}

// The load runs in the background; this routine only waits for it, looking once a frame.
vx::Routine ZoltLoadingManager::LoadNextScene() {
    auto load = vx::Runtime::current().loadSceneAsync(nextScene);
    if (!load) co_return;  // an unknown scene is logged by the loader; the logo stays up
    while (!load->isDone) co_await vx::nextFrame();
}

void ZoltLoadingManager::AuthorizationTrackingReceived(int status) {
    vx::Log::info("Tracking status received: " + std::to_string(status));
    startRoutine(LoadNextScene());
}
