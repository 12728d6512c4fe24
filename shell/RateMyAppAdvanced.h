#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/services/RateMyAppDelegate.h"

namespace Types {
struct Team;
}

// The game's delegate of the rate prompt. It also tells the prompt of every finished tournament,
// the events after which the prompt's own settings bring it up (once, after the third).
class RateMyAppAdvanced : public vx::Component, public vx::RateMyAppDelegate {
public:
    void awake() override;
    void onDestroy() override;

    bool CanShowRateMyAppDialog() override { return true; }
    void OnBeforeShowingRateMyAppDialog() override;

private:
    void tournamentFinished(const Types::Team* team, bool won, std::int64_t score, std::int64_t best);
};
