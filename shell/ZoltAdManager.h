#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The advertisement rotation: each request goes to the network whose turn it is, and the turn moves
// on after every request. A network without an advertisement ready hands the request back through
// the connectivity check, which passes it to the next network while the device is online. While an
// advertisement covers the screen the game is paused and silent.
class ZoltAdManager : public vx::Component {
public:
    static constexpr float kPingInterval = 0.05f;  // game seconds between looks at the ping
    static constexpr int kPingLooks = 40;          // 2 s of looks; a ping unanswered by then counts as offline

    // A network was asked to show (network "AdMob", "AppLovin" or "PlavoAds"; kind "interstitial" or
    // "rewarded") and showed it, or could not.
    static inline vx::Event<const std::string&, const std::string&, bool> EventAdShow;

    // The remembered manager, else one in the loaded scenes, else a new kept object "Ad Manager".
    static ZoltAdManager& Instance();

    enum class AdKind { Interstitial, Rewarded };
    // A network's answer to a request to show: logs "<network> Show<kind>Ad: True|False"; a network
    // with no advertisement ready reports that it could not and hands the request back through the
    // connectivity check. True when the network shows its advertisement.
    static bool readyToShow(const char* network, AdKind kind, bool ready);

    int adIndex = 0;               // network whose turn it is: 0 AdMob, 1 AppLovin, 2 Plavo Ads
    int adType = 0;                // kind of the pending request: 0 interstitial, 1 rewarded
    float lastAudioVolume = 1.0f;  // global audio volume saved by PauseGame
    float lastTimeScale = 1.0f;    // global time scale saved by PauseGame

    void ShowNextInterstitialAd();
    void ShowNextRewardedAd();
    void CheckInternetForNextInterstitialAd();
    void CheckInternetForNextRewardedAd();
    void CheckInternet();
    vx::Routine StartPing(std::string address);
    void InternetListener(bool available);

    void PauseGame();
    void ResumeGame();

private:
    static constexpr int kNetworkCount = 3;  // a request asks each network at most once

    void countAsked();

    int _networksAsked = 0;   // networks asked for the request under way
    bool _passingOn = false;  // the rotation itself is handing a request to the next network
};
