#pragma once

#include <string>

#include "platform/core/Component.h"
#include "tournament/MainManager.h"

namespace vx {
class GameObject;
class UiAnimator;
}  // namespace vx

// The logo screen: plays the logo panel's opening, shows its text, gives the device's
// tracking-consent step its place and then loads the menu scene.
class ZoltLoadingManager : public vx::Component {
public:
    vx::UiAnimator* logoAnimator = nullptr;    // the logo panel's animation
    std::string panelFadeIn = "Panel Open";    // state played when the screen opens
    std::string panelFadeOut = "Panel Close";  // state played when the screen closes
    std::string nextScene = MainManager::kMenuScene;  // loaded at the end
    vx::GameObject* textObject = nullptr;      // shown shortly after the start
    vx::GameObject* loadingAnim = nullptr;     // shown while the next scene loads

    void start() override;

    void ShowText();
    void FadeOut();
    vx::Routine GoNextScene(float delayTime);
    vx::Routine LoadNextScene();
    // The answer to a tracking-consent request, on platforms that ask for one.
    void AuthorizationTrackingReceived(int status);
};
