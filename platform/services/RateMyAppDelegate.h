#pragma once

namespace vx {

// The game's say in the rate prompt: whether it may come up now, and a last look before it does.
class RateMyAppDelegate {
public:
    virtual ~RateMyAppDelegate() = default;
    virtual bool CanShowRateMyAppDialog() = 0;
    virtual void OnBeforeShowingRateMyAppDialog() = 0;
};

}  // namespace vx
