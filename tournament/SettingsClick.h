#pragma once

#include "tournament/MenuClick.h"

// The title menu's settings button: opens the settings panel in place of the title.
class SettingsClick : public MenuClick {
public:
    void OnClick();
};
