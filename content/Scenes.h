#pragma once

#include <string>

namespace content {

// Registers every scene of the game with the runtime. Called once by the app before the first load.
void registerScenes();

// The scene the game opens with.
std::string firstScene();

// The two first scenes (the tournament's "Menu" and "Game" are MainManager's): the logo, and the
// loading screen.
inline constexpr const char* kLogoScene = "Logo";
inline constexpr const char* kLoadingScene = "Loading";

}  // namespace content
