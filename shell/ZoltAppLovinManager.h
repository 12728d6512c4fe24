#pragma once

#include <string>

#include "platform/core/Component.h"

// The AppLovin MAX network: starts the SDK with the game's key, keeps one interstitial loading or
// ready, shows it on the rotation's request and pauses the game while it covers the screen.
class ZoltAppLovinManager : public vx::Component {
public:
    // The remembered manager, else one in the loaded scenes, else a new kept object "AppLovin Manager".
    static ZoltAppLovinManager& Instance();

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    void Init();
    void SetupInterstitialAd();
    void LoadInterstitial();
    void ShowInterstitialAd();
    void SetupRewardedAd();
    void LoadRewardedAd();
    void ShowRewardedAd();

    void OnSdkInitialized();

    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error);
    void OnInterstitialDisplayedEvent(const std::string& unit);
    void OnInterstitialClickedEvent(const std::string& unit);
    void OnInterstitialHiddenEvent(const std::string& unit);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string& error);

    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdDisplayedEvent(const std::string& unit);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdRevenuePaidEvent(const std::string& unit);
    void OnRewardedAdHiddenEvent(const std::string& unit);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
};
