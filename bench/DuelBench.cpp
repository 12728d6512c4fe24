// A whole duel played headless by the player bot: the stand-alone "Game" scene from its build to
// the result popup, physics, keeper, wall, sounds into the null device and all. Reported as game
// seconds played per wall-clock second (the budget: at least 1000), with the heap allocations per
// frame from the first kick on (the budget: none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/AutoPlayer.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchDuel.h"
#include "platform/core/Runtime.h"

namespace {

using bench::kFirstKick;
using bench::kFrame;
using bench::kLongest;

// Heap allocations in the frames from the first kick on.
struct Allocations {
    long made = 0;
    long frames = 0;
    long allocatingFrames = 0;
};

// Plays one duel; returns the game seconds it lasted. With state, the scene's build is left out of
// the timing.
double playDuel(std::uint64_t seed, Allocations& allocations, benchmark::State* state = nullptr) {
    if (state) state->PauseTiming();
    vx::Runtime rt;
    bench::startDuel(rt, seed);
    AutoPlayer bot(seed);
    if (state) state->ResumeTiming();
    while (!bot.finished() && rt.time().time < kLongest) {
        const bool counted = rt.time().time >= kFirstKick;
        const long before = g_allocations.load(std::memory_order_relaxed);
        bot.beforeTick(rt, rt.time().time + kFrame, true);
        rt.tick(kFrame);
        if (!counted) continue;
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations.made += made;
        allocations.allocatingFrames += made > 0 ? 1 : 0;
        ++allocations.frames;
    }
    return rt.time().time;
}

void countAllocations(benchmark::State& state, const Allocations& a) {
    state.counters["allocs/frame"] = static_cast<double>(a.made) / static_cast<double>(std::max(a.frames, 1L));
    state.counters["allocating_frames_%"] =
        100.0 * static_cast<double>(a.allocatingFrames) / static_cast<double>(std::max(a.frames, 1L));
}

void BM_AutoplayedDuel(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    Allocations allocations;
    for (auto _ : state) gameSeconds += playDuel(seed++, allocations);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_duel"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    countAllocations(state, allocations);
}
BENCHMARK(BM_AutoplayedDuel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same duels from the first kick on: the scene's build (stadium, generated art and sound) and
// its teardown left out.
void BM_AutoplayedDuelPlayOnly(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::uint64_t seed = 1;
    Allocations allocations;
    for (auto _ : state) gameSeconds += playDuel(seed++, allocations, &state);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    countAllocations(state, allocations);
}
BENCHMARK(BM_AutoplayedDuelPlayOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
