#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdMobSdk.h"
#include "platform/core/Component.h"

// The AdMob network: starts the SDK, keeps one interstitial loading or ready, shows it on the
// rotation's request and pauses the game while it covers the screen. Rewarded, banner and
// rectangle advertisements are offered too; nothing in the game asks for them.
class ZoltAdMobManager : public vx::Component {
public:
    // The remembered manager, else one in the loaded scenes, else a new kept object "AdMob Manager".
    static ZoltAdMobManager& Instance();

    std::shared_ptr<vx::AdMobInterstitialAd> interstitialAd;  // none at first
    std::shared_ptr<vx::AdMobRewardedAd> rewardedAd;          // none in the game: nothing sets one up
    std::shared_ptr<vx::AdMobBannerView> bannerView;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerViewUnitId;

    void Init();
    void SetupInterstitialAd();
    void ShowInterstitialAd();
    void SetupRewardedAd();
    void ShowRewardedAd();
    void ShowBannerAd();     // 320 x 50 at the bottom
    void ShowRectangleAd();  // 300 x 250 at the bottom
    void SetupBannerAd(vx::AdSize size, vx::AdPosition position);
    void LoadBannerAd();
    void DestroyBannerAd();
    static vx::AdRequest CreateAdRequest() { return {}; }

    void HandleOnInterstitialAdLoaded();
    void HandleOnInterstitialAdFailedToLoad(const std::string& args);
    void HandleOnInterstitialAdOpened();
    void HandleOnInterstitialAdClosed();
    void HandleOnInterstitialAdFailedToShow();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleRewardedAdRewarded(double amount, const std::string& type);

    void HandleOnBannerAdLoaded();
    void HandleOnBannerAdFailedToLoad(const std::string& message);
    void HandleOnBannerAdOpened();
    void HandleOnBannerAdClosed();
};
