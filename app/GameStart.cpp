#include "app/GameStart.h"

#include <memory>

#include "app/CommandLine.h"
#include "app/Paths.h"
#include "app/SystemLanguage.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

bool startGame(vx::Runtime& runtime, const Options& options, const Paths& paths, std::uint64_t seed) {
    runtime.setSettings(std::make_unique<vx::SettingsStore>(paths.data + "/settings.json"));
    vx::Random::seed(seed);
    runtime.setSystemLanguage(options.language.empty() ? systemLanguage() : options.language);
    content::registerResources();
    content::registerScenes();
    KeepGoalSwitch::launch = {options.practiceKeeps, options.gkLevel};
    return runtime.loadScene(options.scene.empty() ? content::firstScene() : options.scene);
}
