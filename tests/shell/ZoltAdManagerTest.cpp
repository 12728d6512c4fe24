/*
 * Drives the advertisement rotation over AdMob, AppLovin and PlavoAds on a local network that
 * shows cards. A request goes to the network at adIndex, which moves on at once; a network with
 * nothing ready hands the request back, and an internet check decides whether the next one is
 * asked. Loads, pings and closings are answered over frames, so the tests call run before they
 * look at the recorded shows, the log and the pings.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Input.h"
#include "tests/shell/AdRotationStage.h"

TEST(ZoltAdManager, InterstitialsGoRoundTheThreeNetworksInOrder) {
    AdRotationStage stage;
    for (int i = 0; i < 4; ++i) {
        stage.ads().ShowNextInterstitialAd();
        stage.run(0.05f);
        // The card has to be closed before the next request, and closing it also makes that
        // network load again.
        EXPECT_TRUE(stage.closeCard()) << "request " << i;
    }
    EXPECT_EQ(stage.shows, (Shows{"AdMob interstitial shown", "AppLovin interstitial shown",
                                  "PlavoAds interstitial shown", "AdMob interstitial shown"}));
    // The index went 0, 1, 2, 0 over the four requests, so 1 is next.
    EXPECT_EQ(stage.ads().adIndex, 1);
    EXPECT_EQ(stage.log.count("CheckInternetFor"), 0u);
    // Each closed network loaded its next advertisement.
    EXPECT_EQ(stage.log.count("ADMOB: HandleOnInterstitialAdLoaded event received"), 3u);
    // AdMob loaded once at its start and after each of its two closings, 3 in all; the other two
    // closed one card each, so 1 + 1 = 2.
    EXPECT_EQ(stage.log.count("AppLovin OnInterstitialLoadedEvent: 3f9a1c6e2b7d4058"), 2u);
    EXPECT_EQ(stage.log.count("OnPlavoAdsAdLoaded: Interstitial_Android"), 2u);
}

// Both kinds of request share one adIndex: two interstitials move it from 0 to 2, and the rewarded
// request goes on from there.
TEST(ZoltAdManager, RewardedAfterTwoInterstitialsAsksPlavoAds) {
    AdRotationStage stage;
    for (int i = 0; i < 2; ++i) {
        stage.ads().ShowNextInterstitialAd();
        stage.run(0.05f);
        stage.closeCard();
    }
    stage.network->reachability = vx::NetworkReachability::NotReachable;  // the request ends at the first pass
    stage.ads().ShowNextRewardedAd();
    EXPECT_TRUE(stage.log.contains("ShowNextRewardedAd: 2"));
    // No rewarded unit is ever loaded in the game: Plavo Ads hands it back, and offline it ends there.
    EXPECT_TRUE(stage.log.contains("PlavoAds ShowRewardedAd: False"));
    EXPECT_TRUE(stage.log.contains("CheckInternetForNextRewardedAd"));
    EXPECT_EQ(stage.ads().adType, 1);
    // PlavoAds is the last of the three, so the index wraps from 2 to 0.
    EXPECT_EQ(stage.ads().adIndex, 0);
}

TEST(ZoltAdManager, AdMobNotReadyPassesTheRequestToAppLovinAfterOneCheck) {
    // A failed load leaves AdMob with nothing to show, so it refuses as soon as it is asked.
    AdRotationStage stage({{"AdMob", {.failLoad = true}}});
    EXPECT_TRUE(stage.log.contains("ADMOB: HandleOnInterstitialAdFailedToLoad event received with message: "));
    stage.ads().ShowNextInterstitialAd();
    stage.run(0.2f);
    EXPECT_TRUE(stage.log.contains("AdMob ShowInterstitialAd: False"));
    EXPECT_EQ(stage.log.count("CheckInternetForNextInterstitialAd"), 1u);
    EXPECT_EQ(stage.network->pinged, (std::vector<std::string>{"127.0.0.1"}));
    EXPECT_TRUE(stage.log.contains("Internet is Available"));
    EXPECT_EQ(stage.shows, (Shows{"AdMob interstitial refused", "AppLovin interstitial shown"}));
    // Each network asked moves the index by one, the refusing one too: 0 to 1 for AdMob, then 2
    // for AppLovin.
    EXPECT_EQ(stage.ads().adIndex, 2);
    EXPECT_EQ(stage.local().card()->network(), "AppLovin");
}

TEST(ZoltAdManager, WithNoNetworkReadyARequestGoesRoundOnceAndEnds) {
    AdRotationStage stage({{"AdMob", {.failLoad = true}}, {"AppLovin", {.failLoad = true}}, {"PlavoAds", {.failLoad = true}}});
    stage.ads().ShowNextInterstitialAd();
    stage.run(3.0f);
    EXPECT_EQ(stage.shows, (Shows{"AdMob interstitial refused", "AppLovin interstitial refused",
                                  "PlavoAds interstitial refused"}));
    // Two checks pass the request on; the third network's hand-back ends it without another ping.
    EXPECT_EQ(stage.network->pinged.size(), 2u);
    EXPECT_EQ(stage.log.count("No advertisement ready on any of the 3 networks: request dropped"), 1u);
    // Three networks were asked, so the index is back where it began.
    EXPECT_EQ(stage.ads().adIndex, 0);
    // The next press is a new request, with a round of its own.
    stage.ads().ShowNextInterstitialAd();
    stage.run(3.0f);
    // Three refusals from each request. If the count of networks tried were kept from the first
    // round, the second would end early and leave fewer than 6.
    EXPECT_EQ(stage.shows.size(), 6u);
    EXPECT_EQ(stage.log.count("request dropped"), 2u);
}

TEST(ZoltAdManager, OfflineEndsTheRequestWithoutAskingAnotherNetwork) {
    AdRotationStage stage({{"AdMob", {.failLoad = true}}});
    stage.network->reachability = vx::NetworkReachability::NotReachable;
    stage.ads().ShowNextInterstitialAd();
    stage.run(0.5f);
    EXPECT_TRUE(stage.log.contains("Internet is not Available"));
    // Index 1 is AppLovin; this line in the log would mean the request had been passed on.
    EXPECT_FALSE(stage.log.contains("ShowNextInterstitialAd: 1"));
    EXPECT_TRUE(stage.network->pinged.empty());
    EXPECT_EQ(stage.shows, (Shows{"AdMob interstitial refused"}));
    // The index moved when AdMob was asked, so the next request starts at AppLovin although this
    // one ended.
    EXPECT_EQ(stage.ads().adIndex, 1);
    EXPECT_EQ(stage.local().card(), nullptr);
}

TEST(ZoltAdManager, AnUnansweredPingCountsAsOfflineAfterTwoSeconds) {
    AdRotationStage stage({{"AdMob", {.failLoad = true}}});
    stage.network->pingAnswers = false;
    stage.ads().ShowNextInterstitialAd();
    // Stops just short of the two seconds; the 0.3 more below brings it to 2.2, past the limit.
    stage.run(1.9f);
    EXPECT_FALSE(stage.log.contains("Internet is not Available"));
    stage.run(0.3f);
    EXPECT_EQ(stage.log.count("Internet is not Available"), 1u);
    EXPECT_EQ(stage.log.count("Ping !"), static_cast<std::size_t>(ZoltAdManager::kPingLooks));
    stage.run(2.0f);  // the routine has ended: no more looks, no other network asked
    EXPECT_EQ(stage.log.count("Ping !"), static_cast<std::size_t>(ZoltAdManager::kPingLooks));
    EXPECT_FALSE(stage.log.contains("ShowNextInterstitialAd: 1"));
}

TEST(ZoltAdManager, AnAdvertisementPausesAndRestoresTheTimeScaleAndVolumeItFound) {
    AdRotationStage stage;
    // Neither value is the default of 1, so a plain reset to full speed and volume would fail at
    // the end of this test.
    vx::Time::setTimeScale(0.1f);  // slow motion
    vx::AudioListener::setVolume(0.6f);
    stage.ads().ShowNextInterstitialAd();
    stage.run(0.05f);
    EXPECT_EQ(vx::Time::timeScale(), 0.0f);
    EXPECT_EQ(vx::AudioListener::volume(), 0.0f);
    // Escape does nothing before the card's minimum time; the game stays paused.
    stage.rt.input().keyDown(vx::Key::Escape);
    stage.run(0.05f);
    // Let go here, so that the second keyDown is a new press.
    stage.rt.input().keyUp(vx::Key::Escape);
    ASSERT_NE(stage.local().card(), nullptr);
    // The time scale is 0 all this while, so the card's minimum time has to run on unscaled time
    // or it could never be closed.
    stage.run(vx::LocalAdCard::kMinimumSeconds);
    stage.rt.input().keyDown(vx::Key::Escape);
    stage.run(0.1f);
    EXPECT_EQ(stage.local().card(), nullptr);
    EXPECT_TRUE(stage.log.contains("ADMOB: HandleOnInterstitialAdClosed event received"));
    EXPECT_FLOAT_EQ(vx::Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(vx::AudioListener::volume(), 0.6f);
}

// Here the advertisement loads but fails when shown, unlike the failed loads above. Nothing has
// been paused yet, so there is no earlier time scale or volume to go back to, and both must still
// be 1 afterwards.
TEST(ZoltAdManager, AShowFailureBeforeAnyShowLeavesFullVolumeAndNormalSpeed) {
    for (const char* network : {"AdMob", "AppLovin", "PlavoAds"}) {
        AdRotationStage stage({{network, {.failShow = true}}});
        // Set by hand so that the network under test is the first one asked.
        stage.ads().adIndex = network == std::string("AdMob") ? 0 : network == std::string("AppLovin") ? 1 : 2;
        stage.ads().ShowNextInterstitialAd();
        stage.run(0.05f);
        EXPECT_EQ(stage.shows, (Shows{std::string(network) + " interstitial refused"})) << network;
        EXPECT_EQ(vx::Time::timeScale(), 1.0f) << network;
        EXPECT_EQ(vx::AudioListener::volume(), 1.0f) << network;
        EXPECT_EQ(stage.local().card(), nullptr) << network;
    }
    AdRotationStage stage({{"AdMob", {.failShow = true}}});
    stage.ads().ShowNextInterstitialAd();
    stage.run(0.05f);
    // The failed show loads a fresh interstitial, so the network is ready again.
    EXPECT_TRUE(stage.log.contains("ADMOB: HandleOnInterstitialAdFailedToShow event received"));
    EXPECT_TRUE(stage.ads().adIndex == 1 && ZoltAdMobManager::Instance().interstitialAd->isLoaded());
}

TEST(ZoltAdManager, TheManagersSurviveASceneLoad) {
    // The scene builds nothing, so the managers found after the load can only be those from before
    // it.
    vx::Runtime::registerScene("Ad Test Scene", [] {});
    AdRotationStage stage;
    ZoltAdManager* before = &stage.ads();
    // Serves as a mark: a manager made anew would start at AdMob, so PlavoAds answering the
    // request below shows that the index was kept.
    stage.ads().adIndex = 2;
    stage.rt.loadScene("Ad Test Scene");
    stage.run(0.05f);
    EXPECT_EQ(&stage.ads(), before);
    EXPECT_EQ(vx::GameObject::find("Ad Manager"), &before->gameObject());
    EXPECT_NE(vx::GameObject::find("AdMob Manager"), nullptr);
    EXPECT_NE(vx::GameObject::find("AppLovin Manager"), nullptr);
    EXPECT_NE(vx::GameObject::find("PlavoAds Manager"), nullptr);
    stage.ads().ShowNextInterstitialAd();
    stage.run(0.05f);
    EXPECT_EQ(stage.shows, (Shows{"PlavoAds interstitial shown"}));
}
