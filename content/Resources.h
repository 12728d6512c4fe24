#pragma once

namespace content {

// Serves the game's generated assets by path: kit textures "Uniform/UniformFootball_" + kit name,
// shirt numbers "Numbers/number" + n, and the sound clips "Sound/" + clip name. Called once by the
// app (and by tests) before the first scene; calling it again changes nothing.
void registerResources();

}  // namespace content
