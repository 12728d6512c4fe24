/*
 * Runs the interstitial and rewarded cycles of AppLovin, whose events come from one shared SDK
 * object and carry the unit id, not from an object per advertisement. Init registers for the
 * start-up event, hands over the key and starts the SDK; the unit ids and the first load wait for
 * OnSdkInitialized. Setup methods attach the handlers and start the first load, while later loads
 * go through LoadInterstitial and LoadRewardedAd alone. A displayed event pauses the game; a
 * hidden event or a failed display reloads and resumes it.
 */
#include "shell/ZoltAppLovinManager.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AppLovinSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ZoltAdManager.h"
#include "shell/ZoltSettings.h"

namespace {
// ZoltHouseAd::make compares against this same spelling to choose its best-score advertisement.
const char* kNetwork = "AppLovin";
// Looked up again on each use, so nothing here holds a reference to the SDK beyond a single method
// call.
vx::AppLovinSdk& sdk() { return vx::AdNetworks::current().appLovin(); }
}  // namespace

ZoltAppLovinManager& ZoltAppLovinManager::Instance() {
    return vx::Runtime::current().instance<ZoltAppLovinManager>("AppLovin Manager");
}

// Order matters: the handler is added before initializeSdk so that the start-up event cannot be
// missed, and the key is set before the start that needs it.
void ZoltAppLovinManager::Init() {
    vx::Log::info("AppLovin Init");
    sdk().OnSdkInitializedEvent.add(this, &ZoltAppLovinManager::OnSdkInitialized);
    sdk().setSdkKey(ZoltSettings::current().appLovinSdkKey);
    sdk().initializeSdk();
}

// Second half of Init. The interstitial id has to be stored before SetupInterstitialAd, whose load
// reads it; no load is asked for until the SDK has reported that it is ready.
void ZoltAppLovinManager::OnSdkInitialized() {
    vx::Log::info("AppLovin Initialized");
    interstitialAdUnitId = ZoltSettings::current().appLovinInterstitialUnitId;
    rewardedAdUnitId = "";
    SetupInterstitialAd();
}

// Meant to run once per SDK start. The handlers stay on the shared SDK object, so a reload must
// call LoadInterstitial and not this method, which would add them all again.
void ZoltAppLovinManager::SetupInterstitialAd() {
    vx::Log::info("AppLovin SetupInterstitialAd");
    vx::AppLovinSdk& s = sdk();
    // All handlers are in place before LoadInterstitial, so even a result that arrives during the
    // call is heard.
    s.OnInterstitialLoadedEvent.add(this, &ZoltAppLovinManager::OnInterstitialLoadedEvent);
    s.OnInterstitialLoadFailedEvent.add(this, &ZoltAppLovinManager::OnInterstitialLoadFailedEvent);
    s.OnInterstitialDisplayedEvent.add(this, &ZoltAppLovinManager::OnInterstitialDisplayedEvent);
    s.OnInterstitialClickedEvent.add(this, &ZoltAppLovinManager::OnInterstitialClickedEvent);
    s.OnInterstitialHiddenEvent.add(this, &ZoltAppLovinManager::OnInterstitialHiddenEvent);
    s.OnInterstitialAdFailedToDisplayEvent.add(this, &ZoltAppLovinManager::OnInterstitialAdFailedToDisplayEvent);
    LoadInterstitial();
}

// The reload step after a hidden or failed interstitial. It adds no handlers and can therefore be
// repeated freely.
void ZoltAppLovinManager::LoadInterstitial() {
    vx::Log::info("AppLovin LoadInterstitial: " + interstitialAdUnitId);
    sdk().loadInterstitial(interstitialAdUnitId);
}

// Readiness is asked of the SDK at the moment of the request; no flag is kept here that could fall
// out of step with it.
void ZoltAppLovinManager::ShowInterstitialAd() {
    const bool ready = sdk().isInterstitialReady(interstitialAdUnitId);
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Interstitial, ready))
        sdk().showInterstitial(interstitialAdUnitId);
}

// Rewarded twin of SetupInterstitialAd under the same once-only rule. OnSdkInitialized does not
// call it, so rewarded events reach this class only after a caller has run it.
void ZoltAppLovinManager::SetupRewardedAd() {
    vx::AppLovinSdk& s = sdk();
    s.OnRewardedAdLoadedEvent.add(this, &ZoltAppLovinManager::OnRewardedAdLoadedEvent);
    s.OnRewardedAdLoadFailedEvent.add(this, &ZoltAppLovinManager::OnRewardedAdLoadFailedEvent);
    s.OnRewardedAdDisplayedEvent.add(this, &ZoltAppLovinManager::OnRewardedAdDisplayedEvent);
    s.OnRewardedAdClickedEvent.add(this, &ZoltAppLovinManager::OnRewardedAdClickedEvent);
    s.OnRewardedAdRevenuePaidEvent.add(this, &ZoltAppLovinManager::OnRewardedAdRevenuePaidEvent);
    s.OnRewardedAdHiddenEvent.add(this, &ZoltAppLovinManager::OnRewardedAdHiddenEvent);
    s.OnRewardedAdFailedToDisplayEvent.add(this, &ZoltAppLovinManager::OnRewardedAdFailedToDisplayEvent);
    s.OnRewardedAdReceivedRewardEvent.add(this, &ZoltAppLovinManager::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void ZoltAppLovinManager::LoadRewardedAd() { sdk().loadRewardedAd(rewardedAdUnitId); }

// Depends on SetupRewardedAd having run: without it no load has been started from here and the
// display events would have no handler to pause the game.
void ZoltAppLovinManager::ShowRewardedAd() {
    const bool ready = sdk().isRewardedAdReady(rewardedAdUnitId);
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Rewarded, ready))
        sdk().showRewardedAd(rewardedAdUnitId);
}

void ZoltAppLovinManager::OnInterstitialLoadedEvent(const std::string& unit) {
    vx::Log::info("AppLovin OnInterstitialLoadedEvent: " + unit);
}

void ZoltAppLovinManager::OnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error) {
    vx::Log::info("AppLovin OnInterstitialLoadFailedEvent: " + unit + " " + error);
}

// The game pauses when the SDK confirms the display, not when showInterstitial is called, so a
// refused or failed request leaves it running.
void ZoltAppLovinManager::OnInterstitialDisplayedEvent(const std::string& unit) {
    vx::Log::info("AppLovin OnInterstitialDisplayedEvent: " + unit);
    ZoltAdManager::EventAdShow(kNetwork, "interstitial", true);
    ZoltAdManager::Instance().PauseGame();
}

void ZoltAppLovinManager::OnInterstitialClickedEvent(const std::string& unit) {
    vx::Log::info("AppLovin OnInterstitialClickedEvent: " + unit);
}

// Closes the pause opened by OnInterstitialDisplayedEvent. The next load starts here because the
// interstitial just shown is used up.
void ZoltAppLovinManager::OnInterstitialHiddenEvent(const std::string& unit) {
    vx::Log::info("AppLovin OnInterstitialHiddenEvent: " + unit);
    LoadInterstitial();
    ZoltAdManager::Instance().ResumeGame();
}

// Takes the place of the displayed and hidden pair: one report with false, then a reload.
// ResumeGame can come here without a PauseGame before it.
void ZoltAppLovinManager::OnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string& error) {
    vx::Log::info("AppLovin OnInterstitialAdFailedToDisplayEvent: " + unit + " " + error);
    ZoltAdManager::EventAdShow(kNetwork, "interstitial", false);
    LoadInterstitial();
    ZoltAdManager::Instance().ResumeGame();
}

void ZoltAppLovinManager::OnRewardedAdLoadedEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdLoadedEvent: " + unit);
}

void ZoltAppLovinManager::OnRewardedAdLoadFailedEvent(const std::string& unit, const std::string& error) {
    vx::Log::info("OnRewardedAdLoadFailedEvent: " + unit + " " + error);
}

// Same steps as for an interstitial; the word rewarded is what tells the two apart in the reports.
void ZoltAppLovinManager::OnRewardedAdDisplayedEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdDisplayedEvent: " + unit);
    ZoltAdManager::EventAdShow(kNetwork, "rewarded", true);
    ZoltAdManager::Instance().PauseGame();
}

void ZoltAppLovinManager::OnRewardedAdClickedEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdClickedEvent: " + unit);
}

void ZoltAppLovinManager::OnRewardedAdRevenuePaidEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdRevenuePaidEvent: " + unit);
}

// Reloads and resumes whether or not the reward event came, so the pause does not depend on the
// player watching to the end.
void ZoltAppLovinManager::OnRewardedAdHiddenEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdHiddenEvent: " + unit);
    LoadRewardedAd();
    ZoltAdManager::Instance().ResumeGame();
}

// The error text is left out of the log here, unlike in the interstitial handler; the rest of the
// recovery is the same.
void ZoltAppLovinManager::OnRewardedAdFailedToDisplayEvent(const std::string& unit, const std::string&) {
    vx::Log::info("OnRewardedAdFailedToDisplayEvent: " + unit);
    ZoltAdManager::EventAdShow(kNetwork, "rewarded", false);
    LoadRewardedAd();
    ZoltAdManager::Instance().ResumeGame();
}

void ZoltAppLovinManager::OnRewardedAdReceivedRewardEvent(const std::string& unit) {
    vx::Log::info("OnRewardedAdReceivedRewardEvent: " + unit);
}
