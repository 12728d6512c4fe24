/*
 * Only loads the menu scene; MenuScript there picks the tournament up again.
 */
#include "tournament/NextClick.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

void NextClick::OnClick() {
    vx::Log::info("NextClick");
    vx::Runtime::current().loadScene(MainManager::kMenuScene);
}
