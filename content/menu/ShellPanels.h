#pragma once

#include <string>

namespace vx {
class SpriteAtlas;
struct SpriteInfo;
}  // namespace vx

namespace content {

struct TitleScreen;

// The pictures of the panels below and of the end popup's stars.
void installShellSprites();
// Starts drawing them on the art cache's workers (a window's start).
void prefetchShellSprites();
// One of them when it can be had without waiting: registered already, or its picture made ahead
// and done (registered now, as installShellSprites() would); else null, and nothing is made.
const vx::SpriteInfo* shellSpriteIfReady(vx::SpriteAtlas& atlas, const std::string& name);

// The title screen's two list panels, messages and achievements: a round button each, top left,
// with a counter badge that falls as the player reads the entries, and the popups they open.
void buildInboxPanels(const TitleScreen& title);

// The settings panel springs open and closes at once with the title's settings and close buttons.
void addSettingsPopup(const TitleScreen& title);

}  // namespace content
