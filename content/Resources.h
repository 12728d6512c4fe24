#pragma once

#include <string>

namespace content {

// Serves the game's generated assets by path: kit textures "Uniform/UniformFootball_" + kit name,
// shirt numbers "Numbers/number" + n, the sound clips "Sound/" + clip name, and (with a live runtime)
// the menu's sprites, made when first drawn. Called once by the app (and by tests) before the first
// scene; calling it again changes nothing.
void registerResources();

// Starts making what the first screens show and play (the logo, the title screen in this language
// and its panels, the menu's music) on worker threads, so a window's first frames find them made.
// Only a window calls it: a headless run draws nothing and plays nothing.
void prefetchStartAssets(const std::string& language);

}  // namespace content
