#pragma once

#include <string>

#include "platform/ads/HouseAd.h"

// The game's own advertisements that the local ad network shows on a desktop, in the device's
// language: the tournament, the player's best score, keeping goal (one per network, so a tester sees
// the rotation move on).
struct ZoltHouseAd {
    static vx::HouseAd make(const std::string& network, bool rewarded);
};
