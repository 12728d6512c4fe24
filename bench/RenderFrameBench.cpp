// CPU time of one rendered frame of the Showcase scene, draw submission only (the scene is not
// stepped): building the camera's draw list from the scene objects, and building plus submitting
// every GL call of the frame through SDL's offscreen driver (software GL, the GPU's own work left
// out by waiting for it outside the timing). Also counts heap allocations per list build.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The Showcase scene as the screenshot shows it, two seconds in.
struct Showcase {
    vx::Runtime runtime;
    Showcase() {
        vx::Log::setQuiet(true);
        runtime.setScreenSize(kWidth, kHeight);
        content::registerScenes();
        runtime.loadScene("Showcase");
        for (int i = 0; i < 120; ++i) runtime.tick(1.0f / 60.0f);
    }
};

void BM_ShowcaseDrawList(benchmark::State& state) {
    Showcase scene;
    const vx::Camera* camera = vx::Camera::main();
    vx::RenderList list;
    list.build(*camera);
    const long before = g_allocations.load();
    for (auto _ : state) {
        list.build(*camera);
        benchmark::DoNotOptimize(list.opaque().data());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["draws"] =
        static_cast<double>(list.opaque().size() + list.ground().size() + list.transparent().size());
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_ShowcaseDrawList)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrameSubmit(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no X server needed
    vx::GlWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.samples = 0;
    options.vsync = false;
    std::string error;
    auto window = vx::GlWindow::open(options, error);
    vx::GlRenderer renderer;
    if (!window || !renderer.init(window->isGles(), error)) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    Showcase scene;
    const vx::UiDrawList* ui = &scene.runtime.system<vx::UiSystem>().drawList();
    renderer.render(kWidth, kHeight, ui);  // uploads the textures and meshes once
    glFinish();
    for (auto _ : state) {
        renderer.render(kWidth, kHeight, ui);
        state.PauseTiming();
        glFinish();  // the rasterising itself is not the CPU cost of submission
        state.ResumeTiming();
    }
    state.counters["gl draws"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}
// CPU time of this thread: with software GL it includes Mesa's vertex work done at draw time, so it
// is an upper bound of what a hardware driver would charge.
BENCHMARK(BM_ShowcaseFrameSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace
