#pragma once

#include "platform/core/Component.h"

class MainManager;

// The button of the duel's end popup: back to the menu scene, which resumes the tournament.
class NextClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
