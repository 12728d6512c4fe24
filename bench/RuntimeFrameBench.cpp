// One frame of the scene runtime at 60 fps with a 0.008 s physics step: 100 objects carrying 300
// components, with delayed calls pending, routines waiting and, in the second run, running tweens.
// Also counts heap allocations per frame (the budget is none on the hot path).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace vx;

// Turns its object every frame.
struct Spinner : Component {
    float speed = 90.0f;  // degrees per second
    void update() override { transform().rotate({0, speed * Time::deltaTime(), 0}); }
};

// Integrates a velocity every physics step and bounces off the ground.
struct Mover : Component {
    Vec3 velocity{1, 4, 0};  // m/s
    void fixedUpdate() override {
        velocity.y -= 9.81f * Time::deltaTime();
        Vec3 p = transform().position() + velocity * Time::deltaTime();
        if (p.y < 0) {
            p.y = 0;
            velocity.y = 4;
        }
        transform().setPosition(p);
    }
};

// Keeps a delayed call pending and a routine waiting, the way match components wait for turns.
struct Waiter : Component {
    int calls = 0;
    int resumes = 0;
    int kind = 0;
    void start() override {
        invokeRepeating("tick", 0.5f, 0.5f, [this] { ++calls; });
        invoke("later", 1000.0f, [this] { ++calls; });
        switch (kind % 3) {
            case 0: startRoutine(everyFrame()); break;
            case 1: startRoutine(everySecond()); break;
            default: startRoutine(untilFar()); break;
        }
    }
    void lateUpdate() override { benchmark::DoNotOptimize(transform().position()); }
    Routine everyFrame() {
        for (;;) {
            co_await nextFrame();
            ++resumes;
        }
    }
    Routine everySecond() {
        for (;;) {
            co_await waitSeconds(1.0f);
            ++resumes;
        }
    }
    Routine untilFar() {
        co_await waitUntil([this] { return transform().position().x > 1e6f; });
        ++resumes;
    }
};

void buildScene(int tweens) {
    for (int i = 0; i < 100; ++i) {
        GameObject& go = GameObject::create("Object " + std::to_string(i));
        go.transform().setPosition({static_cast<float>(i % 10), 1, static_cast<float>(i / 10)});
        go.addComponent<Spinner>();
        go.addComponent<Mover>();
        go.addComponent<Waiter>().kind = i;
    }
    for (int i = 0; i < tweens; ++i) {
        GameObject& go = GameObject::create("Tweened " + std::to_string(i));
        Tweens::move(go.transform(), {0, 5, 0}, 1.0f + 0.01f * i).setLoops(-1, LoopType::Yoyo);
    }
}

void BM_RuntimeFrame(benchmark::State& state) {
    Runtime rt;
    rt.time().fixedDeltaTime = 0.008f;
    buildScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) rt.tick(1.0f / 60.0f);  // past the starts; containers at their working size
    const long before = g_allocations.load();
    for (auto _ : state) rt.tick(1.0f / 60.0f);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["components"] = static_cast<double>(rt.componentCount());
}
BENCHMARK(BM_RuntimeFrame)->Arg(0)->Arg(50)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

}  // namespace
