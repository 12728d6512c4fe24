#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace vx {

class AdMobSdk;
class AppLovinSdk;
class PlavoAdsSdk;
class LocalAdNetwork;

// Where the game finds the three ad networks' SDKs: a kept object "Ad Networks" that hands out the
// local stand-in (LocalAdNetwork) unless a network has been replaced, and delivers the local
// network's events once a frame, also while the game is paused.
class AdNetworks : public Component {
public:
    static AdNetworks& current();

    AdNetworks();
    ~AdNetworks() override;

    AdMobSdk& admob();
    AppLovinSdk& appLovin();
    PlavoAdsSdk& plavoAds();
    LocalAdNetwork& local() { return *_local; }

    // A network's own SDK in place of the local one; it must outlive its use.
    void setAdMob(AdMobSdk& sdk) { _admob = &sdk; }
    void setAppLovin(AppLovinSdk& sdk) { _appLovin = &sdk; }
    void setPlavoAds(PlavoAdsSdk& sdk) { _plavoAds = &sdk; }

    void update() override;

private:
    std::unique_ptr<LocalAdNetwork> _local;
    AdMobSdk* _admob = nullptr;
    AppLovinSdk* _appLovin = nullptr;
    PlavoAdsSdk* _plavoAds = nullptr;
};

}  // namespace vx
