// A whole tournament played headless by the tournament bot: the "Menu" scene from the title through
// the team choice, every duel in "Game" and back, to the end popup; the menu screens, the simulated
// matches and tables, physics, keeper, wall and sounds into the null device. Reported as wall-clock
// time per tournament and game seconds played per wall-clock second.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/TournamentBot.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // the headless runner's default frame, s
constexpr double kLongest = 3600.0;     // game seconds a tournament may take before the run gives up

// Plays one tournament; returns the game seconds it lasted.
double playTournament(std::uint64_t seed) {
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
    state.counters["game_s_per_tournament"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayedTournament)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
