#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace vx {

// The AdMob network as the game calls it: full-screen interstitial and rewarded objects, one per
// advertisement, and banner views. Events arrive on the main thread, in a later frame than the call.
struct AdRequest {};  // no targeting: every request is the empty one

struct AdSize {
    int width = 320, height = 50;  // density-independent pixels
    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
};

enum class AdPosition { Bottom };

class AdMobInterstitialAd {
public:
    virtual ~AdMobInterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // the load error in text form
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdFailedToShow;
};

class AdMobRewardedAd {
public:
    virtual ~AdMobRewardedAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // error message
    Event<> OnAdOpening;
    Event<const std::string&> OnAdFailedToShow;            // error message
    Event<double, const std::string&> OnUserEarnedReward;  // amount, reward type
    Event<> OnAdClosed;
};

class AdMobBannerView {
public:
    virtual ~AdMobBannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // error message
    Event<> OnAdOpening;
    Event<> OnAdClosed;
};

class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // Shared: the network keeps an advertisement alive while it raises that advertisement's events.
    virtual std::shared_ptr<AdMobInterstitialAd> createInterstitialAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<AdMobRewardedAd> createRewardedAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<AdMobBannerView> createBannerView(const std::string& unitId, AdSize size,
                                                              AdPosition position) = 0;
};

}  // namespace vx
