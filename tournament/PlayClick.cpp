/*
 * Forwards the press to PlayNext on the shared manager, fetched on demand.
 */
#include "tournament/PlayClick.h"

#include "platform/core/Log.h"
#include "tournament/MainManager.h"

void PlayClick::OnClick() {
    vx::Log::info("PlayClick");
    manager().PlayNext();
}
