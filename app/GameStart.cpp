#include "app/GameStart.h"

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "app/Paths.h"
#include "app/SystemLanguage.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "shell/ZoltAdMobManager.h"
#include "shell/ZoltAppLovinManager.h"
#include "shell/ZoltHouseAd.h"
#include "shell/ZoltPlavoAdsManager.h"
#include "shell/ZoltSettings.h"
#include "tournament/MainManager.h"

namespace {

// The accounts as shipped beside the game, then the player's or tester's own file over them; the
// local ad network shows the game's own advertisements and fails where the tester asked it to.
void startAdvertising(const Paths& paths) {
    ZoltSettings& settings = ZoltSettings::current();
    settings = ZoltSettings{};
    // Beside the program in a build tree; under share/valdorix once installed.
    const std::string shipped = paths.program + "/services.json";
    settings.load(std::filesystem::exists(shipped) ? shipped : paths.program + "/../share/valdorix/services.json");
    settings.load(paths.data + "/services.json");
    vx::LocalAdNetwork& local = vx::AdNetworks::current().local();
    settings.applyLocalAds(local);
    local.houseAd = ZoltHouseAd::make;
    ZoltAdMobManager::Instance().Init();
    ZoltAppLovinManager::Instance().Init();
    ZoltPlavoAdsManager::Instance().Init();
}

// The rate prompt counts in a file of its own. The two keys that an earlier version kept among the
// game's settings move there, so a player who has already answered it is not asked again.
void startRatePrompt(const Paths& paths) {
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    prompt.useStoreFile(paths.data + "/rate_prompt.json");
    for (const char* key : {vx::RatePrompt::kEventsKey, vx::RatePrompt::kShownKey}) {
        if (!vx::Settings::hasKey(key)) continue;
        if (!prompt.store().hasKey(key)) prompt.store().setInt(key, vx::Settings::getInt(key));
        vx::Settings::deleteKey(key);
    }
}

}  // namespace

bool startGame(vx::Runtime& runtime, const Options& options, const Paths& paths, std::uint64_t seed) {
    runtime.setSettings(std::make_unique<vx::SettingsStore>(paths.data + "/settings.json"));
    vx::Random::seed(seed);
    runtime.setSystemLanguage(options.language.empty() ? systemLanguage() : options.language);
    content::registerResources();
    content::registerScenes();
    startAdvertising(paths);
    startRatePrompt(paths);
    KeepGoalSwitch::launch = {options.practiceKeeps, options.gkLevel};
    const std::string scene = options.scene.empty() ? content::firstScene() : options.scene;
    if (scene == MainManager::kGameScene) launchMatch(runtime, options, seed);
    return runtime.loadScene(scene);
}
