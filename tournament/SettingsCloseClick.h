#pragma once

#include "platform/core/Component.h"

class MainManager;

// The settings panel's close button: brings back the title artwork and its buttons.
class SettingsCloseClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
