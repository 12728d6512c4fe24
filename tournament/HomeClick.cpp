/*
 * Handles the home button: it hides the end popup, if the manager holds one, and restarts the
 * tournament at the menu through MainManager::Init().
 */
#include "tournament/HomeClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void HomeClick::start() { m_MainManager = &MainManager::Instance(); }

MainManager& HomeClick::manager() {
    if (!m_MainManager) m_MainManager = &MainManager::Instance();
    return *m_MainManager;
}

void HomeClick::OnClick() {
    vx::Log::info("Restart Click");
    MainManager& m = manager();
    if (m.m_Endpopup) m.m_Endpopup->setActive(false);
    m.Init();
}
