#pragma once

#include <string>

namespace content {

// Serves the game's generated assets by path: kit textures "Uniform/UniformFootball_" + kit name,
// shirt numbers "Numbers/number" + n, the sound clips "Sound/" + clip name, and (with a live runtime)
// the menu's sprites, made when first drawn. Called once by the app (and by tests) before the first
// scene; calling it again changes nothing.
void registerResources();

// Start making what the first screens show and play on worker threads, so a window's first frames
// find it made: the logo's pictures, and the menu's (the title screen in this language, its panels,
// its music). Only a window calls them: a headless run draws nothing and plays nothing.
void prefetchLogoAssets();
void prefetchMenuAssets(const std::string& language);

}  // namespace content
