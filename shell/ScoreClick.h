#pragma once

#include "platform/core/Component.h"

class MainManager;

// The menu's leaderboard button: each press asks for the next interstitial of the rotation.
class ScoreClick : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;  // taken at scene start, not used further

    void start() override;
    void OnClick();
};
