/*
 * Opening and closing each fade the backdrop, if there is one, and switch the container along with
 * the popup's scale.
 */
#include "shell/PopupManager.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/Fade.h"

void PopupManager::PopupOpen() {
    if (_sprite) fadeSprite(*this, *_sprite, {1, 1, 1, 1});
    if (containBox) containBox->setActive(true);
    if (popUp) vx::Tweens::scale(popUp->transform(), {1, 1, 1}, 0.2f).setEase(vx::Ease::InElastic);
}

void PopupManager::PopupClose() {
    if (_sprite) fadeSprite(*this, *_sprite, {0, 0, 0, 0});
    // Brings the popup back to zero scale, the size from which the next opening grows.
    if (popUp) vx::Tweens::scale(popUp->transform(), {0, 0, 0}, 0.01f).setEase(vx::Ease::Linear);
    if (containBox) containBox->setActive(false);
}
