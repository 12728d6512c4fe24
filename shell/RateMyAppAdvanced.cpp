#include "shell/RateMyAppAdvanced.h"

#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "shell/ZoltSettings.h"
#include "tournament/GameTexts.h"
#include "tournament/MainManager.h"

void RateMyAppAdvanced::awake() {
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    prompt.setDelegate(this);
    prompt.setStoreUrl(ZoltSettings::current().storePageUrl);
    prompt.setCaptions(GameTexts::get("rate.rate"), GameTexts::get("rate.later"));
    MainManager::EventGameOver.add(this, &RateMyAppAdvanced::tournamentFinished);
}

void RateMyAppAdvanced::onDestroy() {
    MainManager::EventGameOver.remove(this, &RateMyAppAdvanced::tournamentFinished);
    vx::DeviceServices* services = vx::DeviceServices::live();
    if (services && services->ratePrompt().delegate() == this) services->ratePrompt().setDelegate(nullptr);
}

void RateMyAppAdvanced::OnBeforeShowingRateMyAppDialog() {
    vx::DeviceServices::current().ratePrompt().setMessage("My own localised message");
}

void RateMyAppAdvanced::tournamentFinished(const Types::Team*, bool, std::int64_t, std::int64_t) {
    vx::DeviceServices::current().ratePrompt().significantEvent();
}
