/*
 * Drives AdMob's interstitial, rewarded and banner objects and turns their events into pauses,
 * show reports and reloads. Init stores the unit ids and sets up the first interstitial. A setup
 * method creates the object, attaches the handlers and starts a load; the matching show method
 * displays it once ZoltAdManager::readyToShow agrees. The opening event pauses the game, and a
 * close or a failed show resumes it and sets up a fresh object, so the cycle feeds itself. Banner
 * and rectangle share one view, and their events are only logged.
 */
#include "shell/ZoltAdMobManager.h"

#include <sstream>

#include "platform/ads/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ZoltAdManager.h"
#include "shell/ZoltSettings.h"

namespace {
// One spelling serves both the readiness check and the show reports below.
const char* kNetwork = "AdMob";
}  // namespace

ZoltAdMobManager& ZoltAdMobManager::Instance() {
    return vx::Runtime::current().instance<ZoltAdMobManager>("AdMob Manager");
}

// The completion callback given to the SDK is empty: the interstitial is set up directly from
// here, not from the callback. The ids must be stored first, because SetupInterstitialAd reads
// interstitialAdUnitId.
void ZoltAdMobManager::Init() {
    vx::AdNetworks::current().admob().initialize([] {});
    interstitialAdUnitId = ZoltSettings::current().admobInterstitialUnitId;
    bannerViewUnitId = ZoltSettings::current().admobBannerUnitId;
    rewardedAdUnitId = "";
    SetupInterstitialAd();
}

// Runs from Init and again after each close or failed show, with a new object every time instead
// of a second load on the used one.
void ZoltAdMobManager::SetupInterstitialAd() {
    // Null on the first call. Later the old object has to be destroyed here, while interstitialAd
    // still points to it; the next statement replaces that reference.
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = vx::AdNetworks::current().admob().createInterstitialAd(interstitialAdUnitId);
    // Handlers belong to the object, so each new one needs the whole set again. They are attached
    // before loadAd so that no load result can arrive unheard.
    interstitialAd->OnAdLoaded.add(this, &ZoltAdMobManager::HandleOnInterstitialAdLoaded);
    interstitialAd->OnAdFailedToLoad.add(this, &ZoltAdMobManager::HandleOnInterstitialAdFailedToLoad);
    interstitialAd->OnAdOpening.add(this, &ZoltAdMobManager::HandleOnInterstitialAdOpened);
    interstitialAd->OnAdClosed.add(this, &ZoltAdMobManager::HandleOnInterstitialAdClosed);
    interstitialAd->OnAdFailedToShow.add(this, &ZoltAdMobManager::HandleOnInterstitialAdFailedToShow);
    interstitialAd->loadAd(CreateAdRequest());
}

// Before the first setup the pointer is null and loaded is false. The call to show has no null
// check of its own, so it relies on readyToShow refusing whenever loaded is false.
void ZoltAdMobManager::ShowInterstitialAd() {
    const bool loaded = interstitialAd && interstitialAd->isLoaded();
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Interstitial, loaded)) interstitialAd->show();
}

// Same cycle as SetupInterstitialAd, but Init does not start it. Until someone calls this,
// rewardedAd is null and ShowRewardedAd reports loaded as false.
void ZoltAdMobManager::SetupRewardedAd() {
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = vx::AdNetworks::current().admob().createRewardedAd(rewardedAdUnitId);
    rewardedAd->OnAdLoaded.add(this, &ZoltAdMobManager::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad.add(this, &ZoltAdMobManager::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening.add(this, &ZoltAdMobManager::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow.add(this, &ZoltAdMobManager::HandleRewardedAdFailedToShow);
    rewardedAd->OnUserEarnedReward.add(this, &ZoltAdMobManager::HandleRewardedAdRewarded);
    rewardedAd->OnAdClosed.add(this, &ZoltAdMobManager::HandleRewardedAdClosed);
    rewardedAd->loadAd(CreateAdRequest());
}

void ZoltAdMobManager::ShowRewardedAd() {
    const bool loaded = rewardedAd && rewardedAd->isLoaded();
    if (ZoltAdManager::readyToShow(kNetwork, ZoltAdManager::AdKind::Rewarded, loaded)) rewardedAd->show();
}

// Uses the same bannerView as ShowRectangleAd, so each of the two replaces what the other put on
// the screen.
void ZoltAdMobManager::ShowBannerAd() { SetupBannerAd(vx::AdSize::banner(), vx::AdPosition::Bottom); }

void ZoltAdMobManager::ShowRectangleAd() { SetupBannerAd(vx::AdSize::mediumRectangle(), vx::AdPosition::Bottom); }

// The old view goes first, which keeps at most one banner alive here. Size and position are fixed
// at creation, so a change of either means a new view.
void ZoltAdMobManager::SetupBannerAd(vx::AdSize size, vx::AdPosition position) {
    DestroyBannerAd();
    bannerView = vx::AdNetworks::current().admob().createBannerView(bannerViewUnitId, size, position);
    LoadBannerAd();
}

// Needs a bannerView, which is not checked; SetupBannerAd creates one just before calling. A
// second call on the same view would add the handlers to it again.
void ZoltAdMobManager::LoadBannerAd() {
    bannerView->OnAdLoaded.add(this, &ZoltAdMobManager::HandleOnBannerAdLoaded);
    bannerView->OnAdFailedToLoad.add(this, &ZoltAdMobManager::HandleOnBannerAdFailedToLoad);
    bannerView->OnAdOpening.add(this, &ZoltAdMobManager::HandleOnBannerAdOpened);
    bannerView->OnAdClosed.add(this, &ZoltAdMobManager::HandleOnBannerAdClosed);
    bannerView->loadAd(CreateAdRequest());
}

// Clearing the pointer makes a repeated call do nothing, and lets SetupBannerAd call this even
// when no banner exists.
void ZoltAdMobManager::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
}

void ZoltAdMobManager::HandleOnInterstitialAdLoaded() {
    vx::Log::info("ADMOB: HandleOnInterstitialAdLoaded event received");
}

void ZoltAdMobManager::HandleOnInterstitialAdFailedToLoad(const std::string& args) {
    vx::Log::info("ADMOB: HandleOnInterstitialAdFailedToLoad event received with message: " + args);
}

// The pause starts with this event and not in ShowInterstitialAd, so a request that never opens
// does not stop the game.
void ZoltAdMobManager::HandleOnInterstitialAdOpened() {
    vx::Log::info("ADMOB: HandleOnInterstitialAdOpened event received");
    ZoltAdManager::EventAdShow(kNetwork, "interstitial", true);
    ZoltAdManager::Instance().PauseGame();
}

// Ends the pause begun in HandleOnInterstitialAdOpened and starts loading the next interstitial
// straight away, so it has the time until the next request to arrive.
void ZoltAdMobManager::HandleOnInterstitialAdClosed() {
    vx::Log::info("ADMOB: HandleOnInterstitialAdClosed event received");
    ZoltAdManager::Instance().ResumeGame();
    SetupInterstitialAd();
}

// ResumeGame may run here without an earlier PauseGame, since the opening event need not have
// come. The object that failed is replaced, not shown again.
void ZoltAdMobManager::HandleOnInterstitialAdFailedToShow() {
    vx::Log::info("ADMOB: HandleOnInterstitialAdFailedToShow event received");
    ZoltAdManager::EventAdShow(kNetwork, "interstitial", false);
    ZoltAdManager::Instance().ResumeGame();
    SetupInterstitialAd();
}

void ZoltAdMobManager::HandleRewardedAdLoaded() { vx::Log::info("ADMOB: HandleRewardedAdLoaded event received"); }

void ZoltAdMobManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    vx::Log::info("ADMOB: HandleRewardedAdFailedToLoad event received with message: " + message);
}

// Counterpart of HandleOnInterstitialAdOpened; only the reported kind differs, and that word is
// what separates the two in the reports.
void ZoltAdMobManager::HandleRewardedAdOpening() {
    vx::Log::info("ADMOB: HandleRewardedAdOpening event received");
    ZoltAdManager::EventAdShow(kNetwork, "rewarded", true);
    ZoltAdManager::Instance().PauseGame();
}

void ZoltAdMobManager::HandleRewardedAdFailedToShow(const std::string& message) {
    vx::Log::info("ADMOB: HandleRewardedAdFailedToShow event received with message: " + message);
    ZoltAdManager::EventAdShow(kNetwork, "rewarded", false);
    ZoltAdManager::Instance().ResumeGame();
    SetupRewardedAd();
}

// Resumes whether or not a reward was earned; the reward has its own event,
// HandleRewardedAdRewarded.
void ZoltAdMobManager::HandleRewardedAdClosed() {
    vx::Log::info("ADMOB: HandleRewardedAdClosed event received");
    ZoltAdManager::Instance().ResumeGame();
    SetupRewardedAd();
}

void ZoltAdMobManager::HandleRewardedAdRewarded(double amount, const std::string& type) {
    std::ostringstream amountText;
    amountText << amount;  // 1, not 1.000000
    vx::Log::info("ADMOB: HandleRewardedAdRewarded event received for " + amountText.str() + " " + type);
    ZoltAdManager::Instance().ResumeGame();
    SetupRewardedAd();
}

// Banner events neither pause the game nor report a show, because a banner leaves the rest of the
// screen in play.
void ZoltAdMobManager::HandleOnBannerAdLoaded() { vx::Log::info("ADMOB: HandleOnBannerAdLoaded event received"); }

void ZoltAdMobManager::HandleOnBannerAdFailedToLoad(const std::string& message) {
    vx::Log::info("ADMOB: HandleOnBannerAdFailedToLoad event received with message: " + message);
}

void ZoltAdMobManager::HandleOnBannerAdOpened() { vx::Log::info("ADMOB: HandleOnBannerAdOpened event received"); }

void ZoltAdMobManager::HandleOnBannerAdClosed() { vx::Log::info("ADMOB: HandleOnBannerAdClosed event received"); }
