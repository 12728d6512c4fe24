#include "shell/ZoltAdManager.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/Network.h"
#include "platform/services/DeviceServices.h"
#include "shell/ZoltAdMobManager.h"
#include "shell/ZoltAppLovinManager.h"
#include "shell/ZoltPlavoAdsManager.h"
#include "shell/ZoltSettings.h"

ZoltAdManager& ZoltAdManager::Instance() { return vx::Runtime::current().instance<ZoltAdManager>("Ad Manager"); }

void ZoltAdManager::ShowNextInterstitialAd() {
    vx::Log::info("ShowNextInterstitialAd: " + std::to_string(adIndex));
    countAsked();
    const int asked = adIndex;
    // The turn moves on before the network answers: a network that hands the request back then
    // passes it to the next one.
    adIndex = adIndex >= 2 ? 0 : adIndex + 1;
    if (asked == 0) ZoltAdMobManager::Instance().ShowInterstitialAd();
    if (asked == 1) ZoltAppLovinManager::Instance().ShowInterstitialAd();
    if (asked == 2) ZoltPlavoAdsManager::Instance().ShowInterstitialAd();
}

void ZoltAdManager::ShowNextRewardedAd() {
    vx::Log::info("ShowNextRewardedAd: " + std::to_string(adIndex));
    countAsked();
    const int asked = adIndex;
    adIndex = adIndex >= 2 ? 0 : adIndex + 1;
    if (asked == 0) ZoltAdMobManager::Instance().ShowRewardedAd();
    if (asked == 1) ZoltAppLovinManager::Instance().ShowRewardedAd();
    if (asked == 2) ZoltPlavoAdsManager::Instance().ShowRewardedAd();
}

bool ZoltAdManager::readyToShow(const char* network, AdKind kind, bool ready) {
    const bool rewarded = kind == AdKind::Rewarded;
    vx::Log::info(std::string(network) + (rewarded ? " ShowRewardedAd: " : " ShowInterstitialAd: ") +
                  vx::Log::trueFalse(ready));
    if (ready) return true;
    EventAdShow(network, rewarded ? "rewarded" : "interstitial", false);
    if (rewarded)
        Instance().CheckInternetForNextRewardedAd();
    else
        Instance().CheckInternetForNextInterstitialAd();
    return false;
}

void ZoltAdManager::CheckInternetForNextInterstitialAd() {
    vx::Log::info("CheckInternetForNextInterstitialAd");
    adType = 0;
    CheckInternet();
}

void ZoltAdManager::CheckInternetForNextRewardedAd() {
    vx::Log::info("CheckInternetForNextRewardedAd");
    adType = 1;
    CheckInternet();
}

void ZoltAdManager::countAsked() {
    // A request from outside starts a new round; one passed on by the rotation goes on counting.
    _networksAsked = _passingOn ? _networksAsked + 1 : 1;
}

void ZoltAdManager::CheckInternet() {
    // With every network asked once and none ready, another round would only ask them again, one
    // connectivity check after another for as long as the app runs.
    if (_networksAsked >= kNetworkCount) {
        vx::Log::info("No advertisement ready on any of the " + std::to_string(kNetworkCount) +
                      " networks: request dropped");
        return;
    }
    if (vx::DeviceServices::current().network().internetReachability() == vx::NetworkReachability::NotReachable) {
        InternetListener(false);
        return;
    }
    startRoutine(StartPing(ZoltSettings::current().pingTarget));
}

vx::Routine ZoltAdManager::StartPing(std::string address) {
    vx::Log::info("StartPing: " + address);
    auto ping = vx::DeviceServices::current().network().ping(address);
    // The first look comes a frame later even when the answer is already in (a refused connection
    // on loopback): the request then always passes on asynchronously, and a rotation in which no
    // network has an advertisement goes round once a frame instead of recursing without end.
    co_await vx::nextFrame();
    for (int looks = 0; !ping->done(); ++looks) {
        // A ping that never answers would keep this routine, and the request, alive for good.
        if (looks == kPingLooks) {
            vx::Log::info("Ping to " + address + " unanswered after 2 s");
            InternetListener(false);
            co_return;
        }
        vx::Log::info("Ping !");
        co_await vx::waitSeconds(kPingInterval);
    }
    InternetListener(true);
}

void ZoltAdManager::InternetListener(bool available) {
    if (!available) {
        vx::Log::info("Internet is not Available");
        return;
    }
    vx::Log::info("Internet is Available");
    _passingOn = true;
    if (adType == 1)
        ShowNextRewardedAd();
    else if (adType == 0)
        ShowNextInterstitialAd();
    _passingOn = false;
}

void ZoltAdManager::PauseGame() {
    lastAudioVolume = vx::AudioListener::volume();
    vx::AudioListener::setVolume(0.0f);
    lastTimeScale = vx::Time::timeScale();
    vx::Time::setTimeScale(0.0f);
}

void ZoltAdManager::ResumeGame() {
    vx::AudioListener::setVolume(lastAudioVolume);
    vx::Time::setTimeScale(lastTimeScale);
}
