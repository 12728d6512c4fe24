#include "shell/ButtonPause.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Sprite.h"
#include "shell/Fade.h"

void ButtonPause::awake() {
    if (fadeImage) _sprite = fadeImage->getComponent<vx::Sprite>();
}

void ButtonPause::update() {
    if (vx::Input::getKeyDown(vx::Key::Escape) || vx::Input::getKeyDown(vx::Key::P)) {
        if (isOpen())
            PopupClose();
        else
            PopupOpen();
    }
}

void ButtonPause::onApplicationPause(bool paused) {
    if (paused && !isOpen()) PopupOpen();
}

bool ButtonPause::isOpen() const { return popUp && popUp->activeSelf(); }

void ButtonPause::PopupOpen() {
    if (popUp) popUp->setActive(true);
    // A caption showing as the game pauses would run into the popup's title; it comes back with
    // the game, for the rest of its time.
    if (hideWhileOpen) hideWhileOpen->setActive(false);
    if (_sprite) fadeSprite(*this, *_sprite, {1, 1, 1, 1});
    // The fade plays over the running game; only then does time stop.
    invoke("TimeStop", 0.2f, [this] { TimeStop(); });
}

void ButtonPause::PopupClose() {
    // A close within 0.2 s of the open must not leave the pending stop to freeze the game behind a
    // closed popup.
    cancelInvoke("TimeStop");
    vx::Time::setTimeScale(1.0f);
    if (popUp) popUp->setActive(false);
    if (hideWhileOpen) hideWhileOpen->setActive(true);
    if (_sprite) fadeSprite(*this, *_sprite, {0, 0, 0, 0});
}

void ButtonPause::TimeStop() { vx::Time::setTimeScale(0.0f); }
