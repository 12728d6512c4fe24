#pragma once

#include "platform/core/Component.h"

class MainManager;

// The end popup's restart button: closes it and starts a new tournament at the title menu.
class RestartClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;
    void OnClick();

private:
    MainManager& manager();  // the one obtained at start, or now if the button was pressed first
};
