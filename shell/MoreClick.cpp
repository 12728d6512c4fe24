/*
 * Turns the device language into a page address by two lookups, language to key and key to
 * address, and opens it.
 */
#include "shell/MoreClick.h"

#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/UrlOpener.h"
#include "shell/ZoltSettings.h"
#include "tournament/GameTexts.h"

const std::string& MoreClick::addressFor(const std::string& language) {
    // The texts name the services file's key of this language's page.
    const ZoltSettings& s = ZoltSettings::current();
    // A null result means the key has no text, which selects the fallback below.
    const std::string* page = s.text(GameTexts::get("moreGames", language));
    return page ? *page : s.moreGamesOther;
}

void MoreClick::OnClick() {
    vx::DeviceServices::current().urlOpener().openUrl(addressFor(vx::Application::systemLanguage()));
}
