#include "app/Headless.h"

#include <cmath>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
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
    if (!startGame(runtime, options, paths, options.seed)) return 2;

    const auto frames = static_cast<long>(std::ceil(options.seconds / options.dt - 1e-6));
    long played = 0;
    while (played < frames && !scripted.over()) {
        scripted.beforeTick(runtime, options.dt);
        runtime.tick(options.dt);
        ++played;
    }
    vx::Log::info("Headless run ended after " + std::to_string(played) + " frames");
    return 0;
}
