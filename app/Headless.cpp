#include "app/Headless.h"

#include <cmath>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

int runHeadless(const Options& options, const Paths& paths) {
    ScriptedRun scripted;
    std::string error;
    if (!scripted.open(options, error)) {
        std::cerr << "valdorix: " << error << "\n";
        return 2;
    }
    vx::Runtime runtime;
    runtime.setScreenSize(options.width, options.height);
    runtime.setSettings(std::make_unique<vx::SettingsStore>(paths.data + "/settings.json"));
    vx::Random::seed(options.seed);
    content::registerResources();
    content::registerScenes();
    KeepGoalSwitch::launch = {options.practiceKeeps, options.gkLevel};
    const std::string scene = options.scene.empty() ? content::firstScene() : options.scene;
    if (!runtime.loadScene(scene)) return 2;

    const auto frames = static_cast<long>(std::ceil(options.seconds / options.dt - 1e-6));
    for (long i = 0; i < frames; ++i) {
        scripted.beforeTick(runtime, options.dt);
        runtime.tick(options.dt);
    }
    vx::Log::info("Headless run ended after " + std::to_string(frames) + " frames");
    return 0;
}
