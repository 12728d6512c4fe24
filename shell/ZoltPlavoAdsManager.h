#pragma once

#include <string>

#include "platform/ads/PlavoAdsSdk.h"
#include "platform/core/Component.h"

// The Plavo Ads video network: starts the SDK with the game identifier, keeps the interstitial
// unit loading or loaded, shows it on the rotation's request and pauses the game while it plays. It
// is itself the SDK's initialization, load and show listener.
class ZoltPlavoAdsManager : public vx::Component,
                            public vx::PlavoAdsInitializationListener,
                            public vx::PlavoAdsLoadListener,
                            public vx::PlavoAdsShowListener {
public:
    // The remembered manager, else one in the loaded scenes, else a new kept object "PlavoAds Manager".
    static ZoltPlavoAdsManager& Instance();

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool isInterstitialAdLoaded = false;
    bool isRewardedAdLoaded = false;

    void Init();
    void SetupInterstitialAd();
    void SetupRewardedAd();
    void ShowInterstitialAd();
    void ShowRewardedAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(vx::PlavoAdsInitializationError error, const std::string& message) override;
    void OnPlavoAdsAdLoaded(const std::string& unit) override;
    void OnPlavoAdsFailedToLoad(const std::string& unit, vx::PlavoAdsLoadError error,
                                const std::string& message) override;
    void OnPlavoAdsShowFailure(const std::string& unit, vx::PlavoAdsShowError error,
                               const std::string& message) override;
    void OnPlavoAdsShowStart(const std::string& unit) override;
    void OnPlavoAdsShowClick(const std::string& unit) override;
    void OnPlavoAdsShowComplete(const std::string& unit, vx::PlavoAdsShowCompletionState state) override;

private:
    const char* kindOf(const std::string& unit) const;
};
