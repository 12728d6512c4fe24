// A whole duel played headless by the player bot: the stand-alone "Game" scene from its build to
// the result popup, physics, keeper, wall, sounds into the null device and all. Reported as game
// seconds played per wall-clock second (the budget: at least 1000).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // the headless runner's default frame, s
constexpr double kLongest = 600.0;      // game seconds a duel may take before the run gives up

// Plays one duel; returns the game seconds it lasted. With state, the scene's build is left out of
// the timing.
double playDuel(std::uint64_t seed, benchmark::State* state = nullptr) {
    if (state) state->PauseTiming();
    vx::Runtime rt;
    rt.setSettings(std::make_unique<vx::SettingsStore>());
    vx::Random::seed(seed);
    content::hearNoSound();  // as the headless runner: no device, so no samples
    content::registerResources();
    content::registerScenes();
    Options options;
    options.autoplay = true;
    launchMatch(rt, options, seed);
    rt.loadScene("Game");
    AutoPlayer bot(seed);
    if (state) state->ResumeTiming();
    while (!bot.finished() && rt.time().time < kLongest) {
        bot.beforeTick(rt, rt.time().time + kFrame, true);
        rt.tick(kFrame);
    }
    return rt.time().time;
}

void BM_AutoplayedDuel(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) gameSeconds += playDuel(seed++);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_duel"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayedDuel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same duels from the first kick on: the scene's build (stadium, generated art and sound) and
// its teardown left out.
void BM_AutoplayedDuelPlayOnly(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) gameSeconds += playDuel(seed++, &state);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayedDuelPlayOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
