#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ads/LocalAdNetwork.h"

// The game's accounts with the ad networks and stores, and what a tester asks of the local ad
// network. Read from services.json files: the one shipped beside the game, then the player's own in
// the data folder, each key of a later file replacing the earlier value. Nothing here is built in
// but the safe ping target and the networks' default unit names.
struct ZoltSettings {
    std::string admobInterstitialUnitId;  // "ca-app-pub-" + 16-digit publisher + "/" + 10-digit unit
    std::string admobBannerUnitId;
    std::string admobRewardedUnitId;         // empty: no rewarded unit
    std::string appLovinSdkKey;              // 86 letters, digits, '-' and '_'
    std::string appLovinInterstitialUnitId;  // 16 hexadecimal digits
    std::string appLovinRewardedUnitId;      // empty: no rewarded unit
    std::string plavoAdsGameId;              // 7 decimal digits
    bool plavoAdsTestMode = false;
    std::string plavoAdsInterstitialUnit = "Interstitial_Android";
    std::string plavoAdsRewardedUnit = "Rewarded_Android";
    // Where the connectivity check sends its one ping. Never anything but loopback in this
    // repository: a tester's own file may point it elsewhere.
    std::string pingTarget = "127.0.0.1";
    std::string storePageUrl;       // replaces "[LINK]" in the share message
    std::string moreGamesJapanese;  // the maker's games page, by device language
    std::string moreGamesTurkish;
    std::string moreGamesOther;
    std::map<std::string, vx::LocalAdBehaviour> localAds;  // by network: "AdMob", "AppLovin", "PlavoAds"

    static ZoltSettings& current();

    // Applies the keys of one file over these values. A missing file changes nothing and is no
    // error; a damaged one, or a key of the wrong type, is logged and skipped. False on a damaged file.
    bool load(const std::string& path);
    // Gives the local ad network the tester's behaviours.
    void applyLocalAds(vx::LocalAdNetwork& network) const;
    // The text setting a services file names by this key ("store_page"), or null for no such key.
    const std::string* text(std::string_view key) const;
};
