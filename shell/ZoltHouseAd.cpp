/*
 * Fills in a house advertisement from the network's name: the player's best score for AppLovin,
 * keeping goal for PlavoAds and the tournament for any other name. The rewarded flag does not
 * change the result.
 */
#include "shell/ZoltHouseAd.h"

#include "platform/core/Settings.h"
#include "tournament/GameTexts.h"
#include "tournament/MainManager.h"

vx::HouseAd ZoltHouseAd::make(const std::string& network, bool) {
    vx::HouseAd ad;
    // Common fields come first, since the AppLovin branch returns early.
    ad.close = GameTexts::get("ad.close");
    ad.label = GameTexts::get("ad.label");
    ad.picture = network == "PlavoAds" ? "btn_round_play" : "menu_trophy";  // the menu's own art
    if (network == "AppLovin") {
        // A missing score reads as 0 and gets the no-score texts. With 12 stored, the heading is
        // its text followed directly by 12, so any space must come from the text.
        const int best = vx::Settings::getInt(MainManager::kHighScoreKey, 0);
        if (best > 0) {
            ad.heading = GameTexts::get("ad.best.heading") + std::to_string(best);
            ad.text = GameTexts::get("ad.best.text");
        } else {
            ad.heading = GameTexts::get("ad.noBest.heading");
            ad.text = GameTexts::get("ad.noBest.text");
        }
        return ad;
    }
    const std::string advert = network == "PlavoAds" ? "ad.keepGoal" : "ad.tournament";
    ad.heading = GameTexts::get(advert + ".heading");
    ad.text = GameTexts::get(advert + ".text");
    return ad;
}
