#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class MainManager;

// The menu scene's link to the manager: hands over the click and end sounds, and on every start of
// the menu scene after the first (back from a duel) resumes the tournament at once.
class MenuScript : public vx::Component {
public:
    MainManager* m_MainManager = nullptr;
    vx::AudioClipPtr ClickSound;  // set in the scene
    vx::AudioClipPtr EndSound;    // set in the scene

    void start() override;
    // The menu scene is going, by any road: the manager lets go of its widgets.
    void onDestroy() override;
};
