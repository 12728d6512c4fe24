#pragma once

namespace content {

struct TitleScreen;

// The pictures of the panels below and of the end popup's stars.
void installShellSprites();
// Starts drawing them on the art cache's workers (a window's start).
void prefetchShellSprites();

// The title screen's two list panels, messages and achievements: a round button each, top left,
// with a counter badge that falls as the player reads the entries, and the popups they open.
void buildInboxPanels(const TitleScreen& title);

// The settings panel springs open and closes at once with the title's settings and close buttons.
void addSettingsPopup(const TitleScreen& title);

}  // namespace content
