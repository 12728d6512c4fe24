#include "tournament/MenuScript.h"

#include <string>

#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void MenuScript::start() {
    vx::Log::info("MenuScript Start");
    m_MainManager = &MainManager::Instance();
    m_MainManager->m_ClickSound = ClickSound;
    m_MainManager->m_EndSound = EndSound;
    vx::Log::info(std::string("STATE: ") + MainManager::stateName(m_MainManager->m_GameState));
    // After a duel the play-match flag is down and results are due: this PlayNext records them.
    if (m_MainManager->m_GameState != MainManager::GameState::Menu) {
        m_MainManager->InitGUI();
        m_MainManager->SetView();
        m_MainManager->PlayNext();
    }
}

void MenuScript::onDestroy() {
    if (m_MainManager) m_MainManager->forgetScene();
}
