#pragma once

#include "platform/core/Component.h"

class MainManager;

// The title menu's start button and the play button of the tournament screens: advances the tournament.
class PlayClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
