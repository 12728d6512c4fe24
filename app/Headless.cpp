#include "app/Headless.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/MainLoopStep.h"
#include "app/Paths.h"
#include "app/RunSummary.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace {

// Real seconds of frames a run goes on with its game clock standing still (a pause, time scale 0)
// before it stops: nothing a script or a bot plays can move a stopped clock on.
constexpr double kStandStillSeconds = 60.0;

std::string seconds3(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

}  // namespace

int runHeadless(const Options& options, const Paths& paths) {
    ScriptedRun scripted;
    std::string error;
    if (!scripted.open(options, error)) {
        std::cerr << "valdorix: " << error << "\n";
        return 2;
    }
    // The run's result for whoever ran it, on standard output where no trace goes (a fuzzed run
    // prints its own).
    std::unique_ptr<RunSummary> summary;
    if (options.trace.empty() && !options.quiet && options.fuzz == 0) summary = std::make_unique<RunSummary>();
    vx::Runtime runtime;
    runtime.setScreenSize(options.width, options.height);
    // No sound device: the clips' lengths are all the null device needs.
    content::hearNoSound();
    if (!startGame(runtime, options, paths, options.seed)) return 2;

    // --seconds is game time, as the trace's t counts it: slow motion and the cap on a frame's game
    // time make a run take more frames than --seconds / --dt. A replay plays its recorded frames.
    const double until = static_cast<double>(options.seconds);
    const double slack = 1e-6 * std::max(1.0, until);  // the clock sums float steps
    const std::int64_t standStillFrames = static_cast<std::int64_t>(kStandStillSeconds / options.dt) + 1;
    std::int64_t still = 0;
    float capTold = 0.0f;  // the cap last told of; a scene may set another
    const vx::TimeState& clock = runtime.time();
    MainLoopStep step(scripted);
    while (clock.time + slack < until && step.frames() < kMaxHeadlessFrames * 10 && !step.over()) {
        if (options.dt > clock.maximumDeltaTime && clock.maximumDeltaTime != capTold) {
            capTold = clock.maximumDeltaTime;
            vx::Log::warning("--dt " + seconds3(options.dt) + " is more than one frame's game time may be here: each "
                             "frame runs " + seconds3(clock.maximumDeltaTime) + " s of game time");
        }
        const double before = clock.time;
        if (!step.run(runtime, options.dt, error)) {
            std::cerr << "valdorix: " << error << "\n";
            return 1;
        }
        still = clock.time > before ? 0 : still + 1;
        if (still >= standStillFrames) {
            vx::Log::warning("Headless run stopped at " + seconds3(clock.time) + " s of game time, before --seconds " +
                             seconds3(until) + ": the game clock stood still (paused) for " +
                             seconds3(kStandStillSeconds) + " s");
            break;
        }
    }
    vx::Log::info("Headless run ended after " + std::to_string(step.frames()) + " frames, " + seconds3(clock.time) +
                  " s of game time");
    if (summary)
        std::cout << summary->line(options.scene.empty() ? content::firstScene() : options.scene, clock.time)
                  << std::endl;
    return 0;
}
