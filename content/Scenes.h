#pragma once

#include <string>

namespace content {

// Registers every scene of the game with the runtime. Called once by the app before the first load.
void registerScenes();

// The scene the game opens with.
std::string firstScene();

}  // namespace content
