#pragma once

#include <string>

#include "platform/core/Component.h"

// The menu's more-games button: opens the maker's games page for the device's language in the
// system browser.
class MoreClick : public vx::Component {
public:
    void OnClick();
    // The address for a device language name: its own page where the game has one, else the other languages'.
    static const std::string& addressFor(const std::string& language);
};
