/*
 * Hides the end popup, if there is one, before Init sets the tournament up afresh.
 */
#include "tournament/RestartClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void RestartClick::OnClick() {
    vx::Log::info("Restart Click");
    MainManager& m = manager();
    if (m.m_Endpopup) m.m_Endpopup->setActive(false);
    m.Init();
}
