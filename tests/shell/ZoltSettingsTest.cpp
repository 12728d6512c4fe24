/*
 * Checks how ad and link settings are read from JSON, once from the shipped services.json and once
 * from small files written to a temporary directory. The second test loads several files into one
 * ZoltSettings object, so its checks depend on the order of the loads: each lays its valid keys
 * over what the earlier ones left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/core/Log.h"
#include "shell/ZoltSettings.h"

// The shipped accounts have the forms the networks give their identifiers, and loopback as the
// ping target.
TEST(ZoltSettings, TheShippedFileHasEveryAccountInItsNetworksForm) {
    ZoltSettings s;
    ASSERT_TRUE(s.load(VX_SOURCE_DIR "/config/services.json"));
    const std::regex admob("ca-app-pub-[0-9]{16}/[0-9]{10}");
    EXPECT_TRUE(std::regex_match(s.admobInterstitialUnitId, admob)) << s.admobInterstitialUnitId;
    EXPECT_TRUE(std::regex_match(s.admobBannerUnitId, admob)) << s.admobBannerUnitId;
    EXPECT_NE(s.admobInterstitialUnitId, s.admobBannerUnitId);
    EXPECT_EQ(s.admobRewardedUnitId, "");
    EXPECT_TRUE(std::regex_match(s.appLovinSdkKey, std::regex("[A-Za-z0-9_-]{86}")));
    EXPECT_TRUE(std::regex_match(s.appLovinInterstitialUnitId, std::regex("[0-9a-f]{16}")));
    EXPECT_EQ(s.appLovinRewardedUnitId, "");
    EXPECT_TRUE(std::regex_match(s.plavoAdsGameId, std::regex("[0-9]{7}")));
    EXPECT_FALSE(s.plavoAdsTestMode);
    EXPECT_EQ(s.plavoAdsInterstitialUnit, "Interstitial_Android");
    EXPECT_EQ(s.plavoAdsRewardedUnit, "Rewarded_Android");
    EXPECT_EQ(s.pingTarget, "127.0.0.1");
    for (const std::string* url : {&s.storePageUrl, &s.moreGamesJapanese, &s.moreGamesTurkish, &s.moreGamesOther})
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
}

TEST(ZoltSettings, ALaterFileReplacesOnlyItsKeysAndADamagedOneChangesNothing) {
    const std::string dir = testing::TempDir() + "/zolt_settings_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the file is complete before
    // load reads it. The number 7 for ping_target has the wrong type and leaves the earlier value
    // standing.
    std::ofstream(dir + "/tester.json") << R"({"local_ads": {"AppLovin": {"fail_show": true, "fail_load": "yes"}},
                                              "ping_target": 7, "store_page": "https://store.test/page"})";
    // The closing brace is missing: load must return false and not apply the readable store_page.
    std::ofstream(dir + "/damaged.json") << R"({"store_page": "https://other.test")";
    vx::LogCapture log;
    ZoltSettings s;
    s.pingTarget = "127.0.0.1";
    EXPECT_TRUE(s.load(dir + "/tester.json"));
    EXPECT_TRUE(s.localAds.at("AppLovin").failShow);
    EXPECT_FALSE(s.localAds.at("AppLovin").failLoad);  // not true/false: skipped, with a line saying so
    EXPECT_TRUE(log.contains("local_ads.AppLovin.fail_load is unknown or not true/false"));
    EXPECT_EQ(s.pingTarget, "127.0.0.1");
    EXPECT_EQ(s.storePageUrl, "https://store.test/page");
    EXPECT_FALSE(s.load(dir + "/damaged.json"));
    EXPECT_EQ(s.storePageUrl, "https://store.test/page");
    // A file that does not exist counts as success, unlike a damaged one.
    EXPECT_TRUE(s.load(dir + "/absent.json"));
}
