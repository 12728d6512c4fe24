#include "tournament/NextClick.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

void NextClick::start() { m_MainManager = &MainManager::Instance(); }

void NextClick::OnClick() {
    vx::Log::info("NextClick");
    // An unknown scene is logged by the runtime and the duel stays as it is.
    vx::Runtime::current().loadScene("Menu");
}
