#pragma once

#include "platform/core/Component.h"

namespace vx {
class GameObject;
class Sprite;
}  // namespace vx

// The pause popup of the duel: the screen fades, and 0.2 s later the game behind it stops.
// Escape or P toggles it, and the game pauses by itself when the window loses focus.
class ButtonPause : public vx::Component {
public:
    vx::GameObject* popUp = nullptr;      // the pause popup
    vx::GameObject* fadeImage = nullptr;  // full-screen fade image
    vx::Sprite* _sprite = nullptr;        // fadeImage's sprite, taken when created
    vx::GameObject* hideWhileOpen = nullptr;  // hidden under the open popup (the duel's big captions)

    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void PopupOpen();
    void PopupClose();
    void TimeStop();
    bool isOpen() const;
};
