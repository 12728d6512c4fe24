#pragma once

#include "platform/core/Component.h"

class MainManager;

// One flag button of the choose-team screen: picks its country and moves on to the draw.
class ChooseTeamClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;
    int index = 0;  // the country's index in table order, 0..23; set in the scene

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
