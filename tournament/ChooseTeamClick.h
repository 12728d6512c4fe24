#pragma once

#include "tournament/MenuClick.h"

// One flag button of the choose-team screen: picks its country and moves on to the draw.
class ChooseTeamClick : public MenuClick {
public:
    int index = 0;  // the country's index in table order, 0..23; set in the scene

    void OnClick();
};
