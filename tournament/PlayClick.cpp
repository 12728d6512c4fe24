/*
 * Forwards each press to PlayNext() on the shared manager, whose own state decides what that step
 * does.
 */
#include "tournament/PlayClick.h"

#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void PlayClick::start() { m_MainManager = &MainManager::Instance(); }

MainManager& PlayClick::manager() {
    if (!m_MainManager) m_MainManager = &MainManager::Instance();
    return *m_MainManager;
}

void PlayClick::OnClick() {
    vx::Log::info("PlayClick");
    manager().PlayNext();
}
