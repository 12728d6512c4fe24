/*
 * Looks up each SDK at the moment of the call, so a replacement set later takes effect from the
 * next call.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Runtime.h"

namespace vx {

AdNetworks& AdNetworks::current() { return Runtime::current().instance<AdNetworks>("Ad Networks"); }

AdNetworks::AdNetworks() : _local(std::make_unique<LocalAdNetwork>()) {}

// Defined here because the unique_ptr needs the complete LocalAdNetwork to delete it.
AdNetworks::~AdNetworks() = default;

AdMobSdk& AdNetworks::admob() { return _admob ? *_admob : *_local; }
AppLovinSdk& AdNetworks::appLovin() { return _appLovin ? *_appLovin : *_local; }
PlavoAdsSdk& AdNetworks::plavoAds() { return _plavoAds ? *_plavoAds : *_local; }

void AdNetworks::update() { _local->update(); }

}  // namespace vx
