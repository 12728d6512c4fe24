#include "app/GameStart.h"

#include <memory>

#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "app/Paths.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

bool startGame(vx::Runtime& runtime, const Options& options, const Paths& paths, std::uint64_t seed) {
    runtime.setSettings(std::make_unique<vx::SettingsStore>(paths.data + "/settings.json"));
    vx::Random::seed(seed);
    content::registerResources();
    content::registerScenes();
    KeepGoalSwitch::launch = {options.practiceKeeps, options.gkLevel};
    const std::string scene = options.scene.empty() ? content::firstScene() : options.scene;
    if (scene == "Game") launchMatch(options, seed);
    return runtime.loadScene(scene);
}
