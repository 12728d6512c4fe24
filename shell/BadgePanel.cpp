/*
 * Each frame looks up the two alpha controllers, and on a mouse press passes the name of the
 * object under the pointer to touched(). That dims an entry, or opens or closes the list. The
 * unread count in alramTime then decides what happens to the badge, while the subclass supplies
 * the dimming and the badge changes themselves.
 */
#include "shell/BadgePanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AlphaController.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

void BadgePanel::show(vx::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void BadgePanel::setSprite(vx::GameObject* object, const char* spriteName) {
    if (object)
        if (auto* sprite = object->getComponent<vx::Sprite>()) sprite->setSpriteName(spriteName);
}

void BadgePanel::update() {
    popUpAlpha = Popup ? Popup->getComponent<vx::AlphaController>() : nullptr;
    panneAlpha = onoffPaner ? onoffPaner->getComponent<vx::AlphaController>() : nullptr;
    if (!vx::Input::getMouseButtonDown()) return;

    if (vx::Widget* hit = vx::Runtime::current().system<vx::UiSystem>().hitTest(vx::Input::mousePosition()))
        touched(hit->gameObject().name());

    // A touch that hits nothing still settles the badge.
    if (alramTime == 0)
        removeBadge();
    else if (alramTime == 1)
        showLastBadge();
}

void BadgePanel::touched(const std::string& name) {
    const auto has = [&](const char* text) { return name.find(text) != std::string::npos; };
    // The first match wins, so a name that holds two of the texts counts as the earlier one.
    if (has(_names.firstEntry)) {
        dimFirstEntry();
        --alramTime;
    } else if (has(_names.secondEntry)) {
        dimSecondEntry();
        --alramTime;
    } else if (has(_names.back)) {
        show(scrollBox, false);
        tweenAlpha(panneAlpha, 1.0f, 1.0f);
        tweenAlpha(popUpAlpha, 0.0f, 0.5f);
        // The popup stays active for 1 s so that its 0.5 s fade can finish before it is hidden.
        invoke("PopupClose", 1.0f, [this] { PopupClose(); });
    } else if (has(_names.open)) {
        show(scrollBox, true);
        show(Popup, true);
        tweenAlpha(popUpAlpha, 1.0f, 0.8f);
        tweenAlpha(panneAlpha, 0.0f, 0.6f);
    }
}

void BadgePanel::tweenAlpha(vx::AlphaController* target, float to, float duration) {
    if (!target) return;
    // Linked to the target as well as to this panel, because the setter writes through the bare
    // target pointer.
    vx::Tweens::value(target->alpha, to, duration, [target](float a) { target->alpha = a; })
        .setEase(vx::Ease::InOutCubic)
        .linkTo(*this)
        .linkTo(*target);
}

void BadgePanel::PopupClose() { show(Popup, false); }
