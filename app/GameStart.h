#pragma once

#include <cstdint>

struct Options;
struct Paths;
namespace vx {
class Runtime;
}

// What every runner does before its first frame: the settings store, the seed, the game's
// resources and scenes, the practice options, and the first scene. False when the scene is unknown.
bool startGame(vx::Runtime& runtime, const Options& options, const Paths& paths, std::uint64_t seed);
