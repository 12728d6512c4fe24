#pragma once

#include <string>

namespace content {

// Lets the sprite atlas make the menu's pictures the first time a widget draws them: the flags,
// the stadium, cards, round buttons, the switch parts and the lettered artwork in each language
// ("menu_", "start_", "loading_" and "settings_" + language + "@sprite"). A headless run never
// draws, so it never pays for them. Safe to call again.
void installMenuSprites();

// Starts drawing the title screen's pictures for a language ("English") on the art cache's
// workers, so the menu finds them made; a window's start calls it, a headless run never does.
void prefetchMenuSprites(const std::string& language);

}  // namespace content
