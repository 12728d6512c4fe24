#pragma once

#include "platform/core/Component.h"

class MainManager;

// What every menu button has in common: the tournament manager, obtained when the button starts, or
// at the first press if that comes before.
class MenuClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;

    void start() override;

protected:
    MainManager& manager();
};
