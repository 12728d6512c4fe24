/*
 * Leaves the duel by loading "Menu"; the manager outlives the load, so the button has no result to
 * hand over.
 */
#include "tournament/NextClick.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

void NextClick::start() { m_MainManager = &MainManager::Instance(); }

MainManager& NextClick::manager() {
    if (!m_MainManager) m_MainManager = &MainManager::Instance();
    return *m_MainManager;
}

void NextClick::OnClick() {
    vx::Log::info("NextClick");
    vx::Runtime::current().loadScene("Menu");
}
