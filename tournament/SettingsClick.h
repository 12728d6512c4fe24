#pragma once

#include "platform/core/Component.h"

class MainManager;

// The title menu's settings button: opens the settings panel in place of the title.
class SettingsClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
