#pragma once

#include "tournament/MenuClick.h"

// The end popup's restart button: closes it and starts a new tournament at the title menu.
class RestartClick : public MenuClick {
public:
    void OnClick();
};
