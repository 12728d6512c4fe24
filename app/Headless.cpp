#include "app/Headless.h"

#include <cstdint>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/MainLoopStep.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

int runHeadless(const Options& options, const Paths& paths) {
    ScriptedRun scripted;
    std::string error;
    if (!scripted.open(options, error)) {
        std::cerr << "valdorix: " << error << "\n";
        return 2;
    }
    vx::Runtime runtime;
    runtime.setScreenSize(options.width, options.height);
    // No sound device: the clips' lengths are all the null device needs.
    content::hearNoSound();
    if (!startGame(runtime, options, paths, options.seed)) return 2;

    const std::int64_t frames = headlessFrames(options);
    MainLoopStep step(scripted);
    while (step.frames() < frames && !step.over()) {
        if (!step.run(runtime, options.dt, error)) {
            std::cerr << "valdorix: " << error << "\n";
            return 1;
        }
    }
    vx::Log::info("Headless run ended after " + std::to_string(step.frames()) + " frames");
    return 0;
}
