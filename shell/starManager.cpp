/*
 * Shows the two stars in turn, 0.3 s and 0.5 s after the start; a null star is skipped.
 */
#include "shell/starManager.h"

#include "platform/core/GameObject.h"

void starManager::start() {
    invoke("StarObj01", 0.3f, [this] { StarObj01(); });
    invoke("StarObj02", 0.5f, [this] { StarObj02(); });
}

void starManager::StarObj01() {
    if (starObj01) starObj01->setActive(true);
}

void starManager::StarObj02() {
    if (starObj02) starObj02->setActive(true);
}
