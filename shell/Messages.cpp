/*
 * Fills in the BadgePanel steps for two list entries and for a badge made of two objects, which
 * change and go together.
 */
#include "shell/Messages.h"

#include "platform/core/GameObject.h"

void Messages::dimFirstEntry() {
    show(heartNormal, false);
    show(list01Normal, false);
    show(heartDim, true);
    show(list01Dim, true);
}

void Messages::dimSecondEntry() {
    show(conisDim, true);
    show(list02Dim, true);
    show(coinsNormal, false);
    show(list02Normal, false);
}

void Messages::showLastBadge() {
    setSprite(alramImageIn, "count_01@sprite");
    setSprite(alramImageOut, "message_alram_01@sprite");
}

void Messages::removeBadge() {
    if (alramImageIn) vx::GameObject::destroy(*alramImageIn);
    if (alramImageOut) vx::GameObject::destroy(*alramImageOut);
    // Later presses call this again while the count is 0; with both pointers null it then does
    // nothing.
    alramImageIn = alramImageOut = nullptr;
}
