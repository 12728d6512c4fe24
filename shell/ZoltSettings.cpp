/*
 * Holds the advertising and link settings in one shared object and overlays them from JSON files.
 * Each load changes only the fields its file names, so several files can be loaded in turn and the
 * last valid value wins. One table ties text keys to fields and serves both load and text, so a
 * new text setting needs a field and a table row. The failure switches of the local networks are
 * collected by name and handed over by applyLocalAds.
 */
#include "shell/ZoltSettings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {

// The text keys of a services file and the fields they fill.
const std::pair<const char*, std::string ZoltSettings::*> kTextKeys[] = {
    {"admob_interstitial_unit", &ZoltSettings::admobInterstitialUnitId},
    {"admob_banner_unit", &ZoltSettings::admobBannerUnitId},
    {"admob_rewarded_unit", &ZoltSettings::admobRewardedUnitId},
    {"applovin_sdk_key", &ZoltSettings::appLovinSdkKey},
    {"applovin_interstitial_unit", &ZoltSettings::appLovinInterstitialUnitId},
    {"applovin_rewarded_unit", &ZoltSettings::appLovinRewardedUnitId},
    {"plavoads_game_id", &ZoltSettings::plavoAdsGameId},
    {"plavoads_interstitial_unit", &ZoltSettings::plavoAdsInterstitialUnit},
    {"plavoads_rewarded_unit", &ZoltSettings::plavoAdsRewardedUnit},
    {"ping_target", &ZoltSettings::pingTarget},
    {"store_page", &ZoltSettings::storePageUrl},
    {"more_games_japanese", &ZoltSettings::moreGamesJapanese},
    {"more_games_turkish", &ZoltSettings::moreGamesTurkish},
    {"more_games_other", &ZoltSettings::moreGamesOther},
};

}  // namespace

// Created on first use and kept until the program ends, so references to it stay valid.
ZoltSettings& ZoltSettings::current() {
    static ZoltSettings settings;
    return settings;
}

// Returns a pointer to the live field, so a later load shows through it. Null means the key is not
// in the table; the test mode and local_ads are not text and give null too.
const std::string* ZoltSettings::text(std::string_view key) const {
    for (const auto& [name, member] : kTextKeys)
        if (key == name) return &(this->*member);
    return nullptr;
}

bool ZoltSettings::load(const std::string& path) {
    std::ifstream in(path);
    // A file that cannot be opened counts as absent and is no failure; false is kept for content
    // that cannot be used.
    if (!in) return true;
    // The last argument turns exceptions off: bad JSON gives a discarded value, which the next
    // test catches before any field has changed.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        vx::Log::warning("Services settings " + path + " are damaged; keeping the values before it");
        return false;
    }
    for (const auto& [key, value] : file.items()) {
        // An init-capture: clang 14, the browser build's compiler, cannot capture a structured binding.
        const auto named = std::find_if(std::begin(kTextKeys), std::end(kTextKeys),
                                        [&name = key](const auto& text) { return name == text.first; });
        // Key and type must both fit. A known text key holding the number 5 falls through to the
        // warning and keeps its earlier value.
        if (named != std::end(kTextKeys) && value.is_string()) {
            this->*named->second = value.get<std::string>();
        } else if (key == "plavoads_test_mode" && value.is_boolean()) {
            plavoAdsTestMode = value.get<bool>();
        } else if (key == "local_ads" && value.is_object()) {
            for (const auto& [network, b] : value.items()) {
                if (!b.is_object()) continue;
                // Creates the entry with its defaults or finds the earlier one, so files add up:
                // if one sets fail_load for a network and the next only fail_show, both stay set.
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

// Hands over a snapshot by network name; after a later load this has to be called again.
void ZoltSettings::applyLocalAds(vx::LocalAdNetwork& network) const {
    for (const auto& [name, behaviour] : localAds) network.setBehaviour(name, behaviour);
}
