#pragma once

#include "tournament/MenuClick.h"

// The settings panel's close button: brings back the title artwork and its buttons.
class SettingsCloseClick : public MenuClick {
public:
    void OnClick();
};
