/*
 * Logs a press and passes it on to the shared game services manager.
 */
#include "shell/ScoreClick.h"

#include "platform/core/Log.h"
#include "shell/ZoltGameServicesManager.h"
#include "tournament/MainManager.h"

void ScoreClick::start() { m_MainManager = &MainManager::Instance(); }

void ScoreClick::OnClick() {
    vx::Log::info("Score Click");
    ZoltGameServicesManager::Instance().ShowLeaderboards();
}
