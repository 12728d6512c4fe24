#pragma once

#include <string>

namespace content {

// Serves the game's generated assets by path: kit textures "Uniform/UniformFootball_" + kit name,
// shirt numbers "Numbers/number" + n, the sound clips "Sound/" + clip name, and (with a live runtime)
// the menu's sprites, made when first drawn. Called once by the app (and by tests) before the first
// scene; calling it again changes nothing.
void registerResources();

// For a run with no device that could play a sound (headless): from now on the sound clips are
// served with their name and length but no samples, so nothing is spent making what nobody hears.
// Every play, voice and length stays as it was. Called before the first clip is loaded.
void hearNoSound();

// Start making what the first screens show and play on worker threads, so a window's first frames
// find it made: the logo's pictures, and the menu's (the title screen in this language, its panels,
// its music). Only a window calls them: a headless run draws nothing and plays nothing.
void prefetchLogoAssets();
void prefetchMenuAssets(const std::string& language);
// The duel's sounds, on worker threads of their own, and its pictures, on the art workers: a window
// asks once the menu is on the screen, so the duel's first frames do not stop while they are made,
// or at its start when the duel is the first scene (soon: the sounds on three workers instead of
// one). Asking again changes nothing.
void prefetchDuelAssets(bool soon);

}  // namespace content
