#pragma once

#include "platform/core/Component.h"

// Button handlers that load fixed scenes by name. No build of this game has these scenes, so a
// press logs that the scene is unknown and the current scene runs on.
class LoadLevel : public vx::Component {
public:
    void LoadPlay();
    void LoadStage();
    void LoadTitle();  // also sets the time scale back to 1
    void LoadEndpopup();
    void LoadAnimation();
};
