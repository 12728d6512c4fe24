// A whole tournament played headless from the menu by the tournament bot, as
// `--headless --scene Menu --autoplay`: team picked, group duels, knockouts, the simulated matches
// of the other teams, scene loads and the end popup. Reported as game seconds per wall-clock second
// and tournaments per minute.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/TournamentBot.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // the headless runner's default frame, s
constexpr double kLongest = 3600.0;     // game seconds a tournament may take before the run gives up

// Plays one tournament; returns the game seconds it lasted.
double playTournament(std::uint64_t seed) {
    vx::Log::setQuiet(true);
    vx::Runtime rt;
    rt.setSettings(std::make_unique<vx::SettingsStore>());
    vx::Random::seed(seed);
    content::registerResources();
    content::registerScenes();
    rt.loadScene("Menu");
    TournamentBot bot(seed, -1, 1);
    while (!bot.finished() && rt.time().time < kLongest) {
        bot.beforeTick(rt, rt.time().time + kFrame, true);
        rt.tick(kFrame);
    }
    return rt.time().time;
}

void BM_AutoplayedTournament(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) gameSeconds += playTournament(seed++);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["tournaments_per_min"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_tournament"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayedTournament)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
