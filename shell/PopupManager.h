#pragma once

#include "platform/core/Component.h"

namespace vx {
class GameObject;
class Sprite;
}  // namespace vx

// Opens a popup with a springy scale-up and closes it at once.
class PopupManager : public vx::Component {
public:
    vx::GameObject* popUp = nullptr;       // the popup, scaled
    vx::GameObject* containBox = nullptr;  // its container, shown and hidden
    vx::Sprite* _sprite = nullptr;         // an optional backdrop that fades in and out with it

    void PopupOpen();
    void PopupClose();
};
