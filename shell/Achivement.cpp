/*
 * Fills in the BadgePanel steps for this panel's two entries and its single badge object.
 */
#include "shell/Achivement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void Achivement::dimFirstEntry() {
    show(heartNormal, false);
    show(progress_02, false);
    show(heartDim, true);
    show(progress_02_dim, true);
}

void Achivement::dimSecondEntry() {
    vx::Log::info("coins");
    show(conisDim, true);
    show(progress_03_dim, true);
    show(coinsNormal, false);
    show(progress_03, false);
}

void Achivement::showLastBadge() { setSprite(alramImageOut, "achivement_alram_01@sprite"); }

void Achivement::removeBadge() {
    if (alramImageOut) vx::GameObject::destroy(*alramImageOut);
    // Later presses call this again while the count is 0; the null pointer keeps the object from
    // being destroyed twice.
    alramImageOut = nullptr;
}
