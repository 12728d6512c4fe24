#pragma once

#include "platform/core/Component.h"
#include "platform/services/RateMyAppDelegate.h"

// The game's delegate of the rate prompt: it always agrees and gives the prompt its message. When
// the prompt comes up is decided by the prompt's own settings; the game reports nothing to it.
class RateMyAppAdvanced : public vx::Component, public vx::RateMyAppDelegate {
public:
    void awake() override;
    void onDestroy() override;

    bool CanShowRateMyAppDialog() override { return true; }
    void OnBeforeShowingRateMyAppDialog() override;
};
