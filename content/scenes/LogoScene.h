#pragma once

namespace content {

// The first scene: the animated VALDORIX logo, which leads into "Menu" after three seconds.
void buildLogoScene();
// Starts drawing its emblem and backdrop on the art cache's workers (a window's start).
void prefetchLogoArt();

// The other first scene: artwork in the device language and five swinging bars while "Menu" loads.
void buildLoadingScene();

}  // namespace content
