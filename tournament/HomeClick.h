#pragma once

#include "tournament/MenuClick.h"

// The home button: closes the end popup and starts a new tournament at the title menu.
class HomeClick : public MenuClick {
public:
    void OnClick();
};
