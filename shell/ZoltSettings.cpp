/*
 * Holds the one shared settings object and fills it from JSON files. load() sends each key to a
 * string member through a table, or to the test switch or the per-network behaviours, and writes
 * only what a file names, so calling it for several files in turn layers them and the last one
 * wins. applyLocalAds then hands the collected behaviours over, so it belongs after the loads.
 */
#include "shell/ZoltSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

ZoltSettings& ZoltSettings::current() {
    static ZoltSettings settings;
    return settings;
}

bool ZoltSettings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return true;
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
    // next. No member has been written by then.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        vx::Log::warning("Services settings " + path + " are damaged; keeping the values before it");
        return false;
    }
    const std::map<std::string, std::string*> texts = {
        {"admob_interstitial_unit", &admobInterstitialUnitId},
        {"admob_banner_unit", &admobBannerUnitId},
        {"admob_rewarded_unit", &admobRewardedUnitId},
        {"applovin_sdk_key", &appLovinSdkKey},
        {"applovin_interstitial_unit", &appLovinInterstitialUnitId},
        {"applovin_rewarded_unit", &appLovinRewardedUnitId},
        {"plavoads_game_id", &plavoAdsGameId},
        {"plavoads_interstitial_unit", &plavoAdsInterstitialUnit},
        {"plavoads_rewarded_unit", &plavoAdsRewardedUnit},
        {"ping_target", &pingTarget},
        {"store_page", &storePageUrl},
        {"more_games_japanese", &moreGamesJapanese},
        {"more_games_turkish", &moreGamesTurkish},
        {"more_games_other", &moreGamesOther},
    };
    for (const auto& [key, value] : file.items()) {
        // A known key with a wrong type fails this test and falls through to the warning:
        // "ping_target": 5 leaves the address as it was.
        if (auto it = texts.find(key); it != texts.end() && value.is_string()) {
            *it->second = value.get<std::string>();
        } else if (key == "plavoads_test_mode" && value.is_boolean()) {
            plavoAdsTestMode = value.get<bool>();
        } else if (key == "local_ads" && value.is_object()) {
            for (const auto& [network, b] : value.items()) {
                if (!b.is_object()) continue;
                // Creates the entry on first mention and otherwise reuses it, so a later file that
                // names only fail_show keeps an earlier fail_load.
                vx::LocalAdBehaviour& behaviour = localAds[network];
                for (const auto& [flag, on] : b.items()) {
                    if (flag == "fail_load" && on.is_boolean())
                        behaviour.failLoad = on.get<bool>();
                    else if (flag == "fail_show" && on.is_boolean())
                        behaviour.failShow = on.get<bool>();
                    else
                        vx::Log::warning("Services settings " + path + ": local_ads." + network + "." + flag +
                                         " is unknown or not true/false; skipped");
                }
            }
        } else {
            vx::Log::warning("Services settings " + path + ": '" + key + "' is unknown or of the wrong type; skipped");
        }
    }
    return true;
}

void ZoltSettings::applyLocalAds(vx::LocalAdNetwork& network) const {
    for (const auto& [name, behaviour] : localAds) network.setBehaviour(name, behaviour);
}
