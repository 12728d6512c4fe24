/*
 * Runs the Plavo Ads cycles with this object as the listener passed to each SDK call. Init stores
 * the unit ids, starts the SDK and asks for the first interstitial. A load answer sets the flag of
 * its unit, the show methods test that flag, and the end of a show clears it through a new setup.
 * All units answer through the same callbacks, so the unit id decides which flag or reload is
 * meant.
 */
#include "shell/ZoltPlavoAdsManager.h"

#include "platform/ads/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ZoltAdManager.h"
#include "shell/ZoltSettings.h"

namespace {
// ZoltHouseAd::make tests for this same spelling when it picks the picture and the texts.
const char* kNetwork = "PlavoAds";
vx::PlavoAdsSdk& sdk() { return vx::AdNetworks::current().plavoAds(); }
}  // namespace

ZoltPlavoAdsManager& ZoltPlavoAdsManager::Instance() {
    return vx::Runtime::current().instance<ZoltPlavoAdsManager>("PlavoAds Manager");
}

// The ids are stored before the SDK gets this object as its listener, because the callbacks
// compare incoming units with them.
void ZoltPlavoAdsManager::Init() {
    interstitialAdUnitId = ZoltSettings::current().plavoAdsInterstitialUnit;
    rewardedAdUnitId = ZoltSettings::current().plavoAdsRewardedUnit;
    sdk().initialize(ZoltSettings::current().plavoAdsGameId, ZoltSettings::current().plavoAdsTestMode, this);
    SetupInterstitialAd();
}

// The flag is cleared before the load; the other way round, an answer arriving during the call
// would be wiped out. Serves both the first load and each reload.
void ZoltPlavoAdsManager::SetupInterstitialAd() {
    isInterstitialAdLoaded = false;
    sdk().load(interstitialAdUnitId, this);
}

void ZoltPlavoAdsManager::SetupRewardedAd() {
    isRewardedAdLoaded = false;
    sdk().load(rewardedAdUnitId, this);
}

// The flag stays true while the advertisement plays; SetupInterstitialAd clears it once the show
// has completed or failed.
void ZoltPlavoAdsManager::ShowInterstitialAd() {
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Interstitial, isInterstitialAdLoaded))
        sdk().show(interstitialAdUnitId, this);
}

void ZoltPlavoAdsManager::ShowRewardedAd() {
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Rewarded, isRewardedAdLoaded))
        sdk().show(rewardedAdUnitId, this);
}

// Any unit other than the rewarded one counts as an interstitial, an unknown one included. The
// result is used only as the kind in show reports.
const char* ZoltPlavoAdsManager::kindOf(const std::string& unit) const {
    return unit == rewardedAdUnitId ? "rewarded" : "interstitial";
}

void ZoltPlavoAdsManager::OnInitializationComplete() { vx::Log::info("Plavo Ads initialization complete."); }

void ZoltPlavoAdsManager::OnInitializationFailed(vx::PlavoAdsInitializationError error, const std::string& message) {
    vx::Log::info("Plavo Ads Initialization Failed: " + std::string(vx::errorName(error)) + " - " + message);
}

void ZoltPlavoAdsManager::OnPlavoAdsAdLoaded(const std::string& unit) {
    vx::Log::info("OnPlavoAdsAdLoaded: " + unit);
    // Two separate tests, not an else: if both ids were set to the same unit, one answer would
    // mark both as loaded. A unit that matches neither changes nothing.
    if (unit == rewardedAdUnitId) isRewardedAdLoaded = true;
    if (unit == interstitialAdUnitId) isInterstitialAdLoaded = true;
}

void ZoltPlavoAdsManager::OnPlavoAdsFailedToLoad(const std::string& unit, vx::PlavoAdsLoadError error,
                                                 const std::string& message) {
    vx::Log::info("Error loading Ad Unit " + unit + ": " + std::string(vx::errorName(error)) + " - " + message);
}

// Stands in for the completion event: it reports the failure, reloads the unit concerned and
// resumes, even if OnPlavoAdsShowStart never paused the game.
void ZoltPlavoAdsManager::OnPlavoAdsShowFailure(const std::string& unit, vx::PlavoAdsShowError error,
                                                const std::string& message) {
    vx::Log::info("Error showing Ad Unit " + unit + ": " + std::string(vx::errorName(error)) + " - " + message);
    ZoltAdManager::EventAdShow(kNetwork, kindOf(unit), false);
    if (unit == rewardedAdUnitId) SetupRewardedAd();
    if (unit == interstitialAdUnitId) SetupInterstitialAd();
    ZoltAdManager::Instance().ResumeGame();
}

void ZoltPlavoAdsManager::OnPlavoAdsShowStart(const std::string& unit) {
    vx::Log::info("Plavo Ads Show Start");
    ZoltAdManager::EventAdShow(kNetwork, kindOf(unit), true);
    ZoltAdManager::Instance().PauseGame();
}

void ZoltPlavoAdsManager::OnPlavoAdsShowClick(const std::string&) { vx::Log::info("Plavo Ads Show Click"); }

// The completion state affects only the log line for rewarded units. A skipped advertisement
// reloads and resumes just like one watched to the end, so the pause from OnPlavoAdsShowStart is
// ended either way.
void ZoltPlavoAdsManager::OnPlavoAdsShowComplete(const std::string& unit, vx::PlavoAdsShowCompletionState state) {
    vx::Log::info("Plavo Ads Show Complete");
    if (unit == rewardedAdUnitId) {
        vx::Log::info(state == vx::PlavoAdsShowCompletionState::Completed ? "Plavo Ads Rewarded Ad Completed"
                                                                          : "Plavo Ads Rewarded Ad Not Completed");
        SetupRewardedAd();
    } else if (unit == interstitialAdUnitId) {
        SetupInterstitialAd();
    }
    ZoltAdManager::Instance().ResumeGame();
}
