#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdMobSdk.h"
#include "platform/ads/AppLovinSdk.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/PlavoAdsSdk.h"

namespace vx {

class LocalAdCard;

// How the local stand-in for one network behaves, for a tester who wants to see the rotation pass a
// request on.
struct LocalAdBehaviour {
    bool failLoad = false;  // every load answers with a load error
    bool failShow = false;  // every show of a loaded advertisement answers with a show error
};

// The three ad networks on a machine that has none of their SDKs (the desktop, headless runs and
// tests). Every load succeeds in the next frame unless the network is set to fail; a show puts up a
// full-screen card of the game's own (LocalAdCard) and raises the events a network would: shown when
// it goes up, closed or hidden when the player closes it, clicked on a press on the card. Events
// are delivered by update(), once a frame, so a handler never runs inside the call that caused it.
class LocalAdNetwork : public AdMobSdk, public AppLovinSdk, public PlavoAdsSdk {
public:
    static constexpr const char* kAdMob = "AdMob";
    static constexpr const char* kAppLovin = "AppLovin";
    static constexpr const char* kPlavoAds = "PlavoAds";

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    // network: kAdMob, kAppLovin or kPlavoAds.
    void setBehaviour(const std::string& network, LocalAdBehaviour behaviour);
    LocalAdBehaviour behaviour(const std::string& network) const;
    // The card's content for a network and kind; the game supplies its own advertisement.
    std::function<HouseAd(const std::string& network, bool rewarded)> houseAd;

    // Delivers the events posted before this call.
    void update();
    // The card on screen, or null.
    LocalAdCard* card() const { return _card; }

    // AdMob
    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<AdMobInterstitialAd> createInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<AdMobRewardedAd> createRewardedAd(const std::string& unitId) override;
    std::shared_ptr<AdMobBannerView> createBannerView(const std::string& unitId, AdSize size,
                                                      AdPosition position) override;

    // AppLovin MAX
    void setSdkKey(const std::string& key) override { _appLovinKey = key; }
    void initializeSdk() override;
    void loadInterstitial(const std::string& unitId) override;
    bool isInterstitialReady(const std::string& unitId) const override;
    void showInterstitial(const std::string& unitId) override;
    void loadRewardedAd(const std::string& unitId) override;
    bool isRewardedAdReady(const std::string& unitId) const override;
    void showRewardedAd(const std::string& unitId) override;

    // Plavo Ads
    void initialize(const std::string& gameId, bool testMode, PlavoAdsInitializationListener* listener) override;
    void load(const std::string& unit, PlavoAdsLoadListener* listener) override;
    void show(const std::string& unit, PlavoAdsShowListener* listener) override;

    // Used by the AdMob advertisement objects.
    void post(std::function<void()> event);
    // Puts up the card; false when one is already up.
    bool present(const std::string& network, bool rewarded, std::function<void()> onClosed,
                 std::function<void()> onClicked);
    bool cardUp() const { return _card != nullptr; }

private:
    std::map<std::string, LocalAdBehaviour> _behaviour;
    std::vector<std::function<void()>> _queue, _delivering;
    LocalAdCard* _card = nullptr;
    std::shared_ptr<bool> _alive;  // the card's callbacks check it: the card may outlive the network

    std::string _appLovinKey;  // without one the SDK never reports itself started
    bool _appLovinStarted = false;
    std::map<std::string, bool> _appLovinReady;  // "i:" or "r:" + unit -> ready
    bool _plavoStarted = false;
    std::map<std::string, bool> _plavoLoaded;  // unit -> loaded
};

}  // namespace vx
