#pragma once

#include "tournament/MenuClick.h"

// The button of the duel's end popup: back to the menu scene, which resumes the tournament.
class NextClick : public MenuClick {
public:
    void OnClick();
};
