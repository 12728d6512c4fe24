#pragma once

namespace content {

// "Menu": the tournament's screens over the floodlit stadium, the end popup, the menu music and
// the menu's link to the tournament manager. The app opens here and comes back here after a duel.
void buildMenuScene();

}  // namespace content
