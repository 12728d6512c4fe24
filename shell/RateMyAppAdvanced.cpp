/*
 * Hands the rate prompt its store address and captions on waking, registers as its delegate, and
 * withdraws when destroyed.
 */
#include "shell/RateMyAppAdvanced.h"

#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "shell/ZoltSettings.h"
#include "tournament/GameTexts.h"

void RateMyAppAdvanced::awake() {
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    prompt.setStoreUrl(ZoltSettings::current().storePageUrl);
    prompt.setCaptions(GameTexts::get("rate.rate"), GameTexts::get("rate.later"));
    prompt.setDelegate(this);
}

void RateMyAppAdvanced::onDestroy() {
    vx::DeviceServices* services = vx::DeviceServices::live();
    // The delegate is cleared only while it is still this object, so one registered later by
    // another stays in place.
    if (services && services->ratePrompt().delegate() == this) services->ratePrompt().setDelegate(nullptr);
}

void RateMyAppAdvanced::OnBeforeShowingRateMyAppDialog() {
    vx::DeviceServices::current().ratePrompt().setMessage("My own localised message");
}
