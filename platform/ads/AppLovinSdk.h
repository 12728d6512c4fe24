#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vx {

// AppLovin MAX as the game calls it: an SDK key, then interstitial and rewarded advertisements by
// unit identifier. Events arrive on the main thread, in a later frame than the call; each names its unit.
class AppLovinSdk {
public:
    virtual ~AppLovinSdk() = default;
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initializeSdk() = 0;

    virtual void loadInterstitial(const std::string& unitId) = 0;
    virtual bool isInterstitialReady(const std::string& unitId) const = 0;
    virtual void showInterstitial(const std::string& unitId) = 0;

    virtual void loadRewardedAd(const std::string& unitId) = 0;
    virtual bool isRewardedAdReady(const std::string& unitId) const = 0;
    virtual void showRewardedAd(const std::string& unitId) = 0;

    Event<> OnSdkInitializedEvent;

    Event<const std::string&> OnInterstitialLoadedEvent;
    Event<const std::string&, const std::string&> OnInterstitialLoadFailedEvent;  // unit, error message
    Event<const std::string&> OnInterstitialDisplayedEvent;
    Event<const std::string&> OnInterstitialClickedEvent;
    Event<const std::string&> OnInterstitialHiddenEvent;
    Event<const std::string&, const std::string&> OnInterstitialAdFailedToDisplayEvent;  // unit, error message

    Event<const std::string&> OnRewardedAdLoadedEvent;
    Event<const std::string&, const std::string&> OnRewardedAdLoadFailedEvent;  // unit, error message
    Event<const std::string&> OnRewardedAdDisplayedEvent;
    Event<const std::string&> OnRewardedAdClickedEvent;
    Event<const std::string&> OnRewardedAdRevenuePaidEvent;
    Event<const std::string&> OnRewardedAdHiddenEvent;
    Event<const std::string&, const std::string&> OnRewardedAdFailedToDisplayEvent;  // unit, error message
    Event<const std::string&> OnRewardedAdReceivedRewardEvent;
};

}  // namespace vx
