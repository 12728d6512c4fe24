#pragma once

#include "tournament/MenuClick.h"

// The title menu's start button and the play button of the tournament screens: advances the tournament.
class PlayClick : public MenuClick {
public:
    void OnClick();
};
