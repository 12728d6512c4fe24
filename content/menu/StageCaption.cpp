/*
 * Mirrors the caption listed for the current game state into the target label, on enabling and
 * again every update.
 */
#include "content/menu/StageCaption.h"

#include "platform/ui/Label.h"

namespace content {

void StageCaption::copy() {
    if (!target) return;
    const MainManager::GameState now = MainManager::Instance().m_GameState;
    for (const auto& [state, caption] : stages) {
        if (state != now || !caption) continue;
        // A state with no usable entry never gets here, so the previous text stays.
        if (target->text() != caption->text()) target->setText(caption->text());
        return;
    }
}

}  // namespace content
