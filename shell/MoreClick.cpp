/*
 * Picks one of three addresses from the settings by the device's language name and hands it to the
 * URL opener.
 */
#include "shell/MoreClick.h"

#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/UrlOpener.h"
#include "shell/ZoltSettings.h"

const std::string& MoreClick::addressFor(const std::string& language) {
    const ZoltSettings& s = ZoltSettings::current();
    if (language == "Japanese") return s.moreGamesJapanese;
    if (language == "Turkish") return s.moreGamesTurkish;
    // Only the two exact names above are matched; any other value, an empty one included, ends
    // here.
    return s.moreGamesOther;
}

void MoreClick::OnClick() {
    vx::DeviceServices::current().urlOpener().openUrl(addressFor(vx::Application::systemLanguage()));
}
