// One frame of a duel in play, our own code only: the bot's input, the scene's logic, physics,
// animation and tweens (one tick), then the camera's render list and the widgets' draw list that a
// window would submit, without the GL driver (RenderFrameBench has the submission). Timed from
// the first kick on, over the frames of whole turns; also counts heap allocations per frame there
// (the budget is none) and the share of frames that allocate at all.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AutoPlayer.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchDuel.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/ui/UiSystem.h"

namespace {

using bench::kFirstKick;
using bench::kFrame;
using bench::kLongest;

// A duel of one seed, built and played up to its first kick.
struct Duel {
    vx::Runtime rt;
    std::unique_ptr<AutoPlayer> bot;
    vx::RenderList list;

    explicit Duel(std::uint64_t seed) {
        vx::Log::setQuiet(true);
        rt.setScreenSize(1280, 720);
        bench::startDuel(rt, seed);
        bot = std::make_unique<AutoPlayer>(seed);
        while (rt.time().time < kFirstKick) frame();
    }

    bool over() { return bot->finished() || rt.time().time >= kLongest; }

    // One whole frame: the tick, then what the renderer asks of the scene.
    void frame() {
        bot->beforeTick(rt, rt.time().time + kFrame, true);
        rt.tick(kFrame);
        if (const vx::Camera* camera = vx::Camera::main()) list.build(*camera);
        benchmark::DoNotOptimize(rt.system<vx::UiSystem>().drawList());
    }
};

void BM_DuelFrame(benchmark::State& state) {
    std::uint64_t seed = 1;
    auto duel = std::make_unique<Duel>(seed);
    long allocations = 0;
    long frames = 0;
    long allocatingFrames = 0;
    for (auto _ : state) {
        if (duel->over()) {
            state.PauseTiming();
            duel.reset();  // one runtime at a time
            duel = std::make_unique<Duel>(++seed);
            state.ResumeTiming();
        }
        const long before = g_allocations.load(std::memory_order_relaxed);
        duel->frame();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Frames that allocate at all: the turns' set-up (the wall placed, the computer's kick planned).
    state.counters["allocating_frames_%"] = 100.0 * static_cast<double>(allocatingFrames) / static_cast<double>(frames);
    state.counters["duels"] = static_cast<double>(seed);
}
BENCHMARK(BM_DuelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
