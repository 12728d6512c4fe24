/*
 * Caches a pointer to the one shared manager, so a press that comes before start works too.
 */
#include "tournament/MenuClick.h"

#include "tournament/MainManager.h"

void MenuClick::start() { m_MainManager = &MainManager::Instance(); }

MainManager& MenuClick::manager() {
    if (!m_MainManager) m_MainManager = &MainManager::Instance();
    return *m_MainManager;
}
