#pragma once

// The duel the benchmarks play: the stand-alone "Game" scene set up as the headless runner sets it
// up, with the player bot on the pointer.

#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;  // the headless runner's default frame, s
inline constexpr double kFirstKick = 1.0;      // game s: the first kick of every seed is behind us by then
inline constexpr double kLongest = 600.0;      // game s a duel may take before the run gives up

// Builds the duel of seed in rt, with settings nobody keeps and no sound device (so no samples).
inline void startDuel(vx::Runtime& rt, std::uint64_t seed) {
    rt.setSettings(std::make_unique<vx::SettingsStore>());
    vx::Random::seed(seed);
    content::hearNoSound();
    content::registerResources();
    content::registerScenes();
    Options options;
    options.autoplay = true;
    launchMatch(rt, options, seed);
    rt.loadScene("Game");
}

}  // namespace bench
