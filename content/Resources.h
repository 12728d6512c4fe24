#pragma once

namespace content {

// Serves the game's generated assets by path: kit textures "Uniform/UniformFootball_" + kit name,
// shirt numbers "Numbers/number" + n, the sound clips "Sound/" + clip name, and (with a live runtime)
// the menu's sprites, made when first drawn. Called once by the app (and by tests) before the first
// scene; calling it again changes nothing.
void registerResources();

}  // namespace content
