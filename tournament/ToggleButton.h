#pragma once

#include <string>

#include "platform/core/Component.h"

namespace vx {
class GameObject;
}
class MainManager;

// A slide switch of the settings panel, on the switch's knob: music (type 0) or sound (any other
// type). The knob stands at x = +19 when on and -19 when off; the choice is stored at once.
class ToggleButton : public vx::Component {
public:
    vx::GameObject* toggleBg = nullptr;  // the switch's background sprite; set in the scene
    std::string ext = "en";              // language suffix of the knob sprites: "en", "ja" or "tr"
    int type = 0;                        // 0 = music switch, any other value = sound switch; set in the scene
    MainManager* m_MainManager = nullptr;

    void start() override;
    // Shows the switch's current state.
    void UpdateButton();
    // The switch's click handler: flips it.
    void ToggleMove();
    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();

private:
    void show(bool on);
};
