/*
 * Checks which web address a press on the MoreClick button gives to the browser, and that an
 * unsuitable one gets no further than the log. Each test writes addresses into the shared
 * ZoltSettings, installs a recording opener in DeviceServices, adds the component and calls
 * OnClick directly. The settings outlive a Runtime, so both tests end by putting the defaults
 * back.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RecordingUrlOpener.h"
#include "shell/MoreClick.h"
#include "shell/ZoltSettings.h"

// The browser is a recording stand-in: a test never opens a real one.
TEST(MoreClick, OpensTheGamesPageForTheDeviceLanguage) {
    ZoltSettings& s = ZoltSettings::current();
    s.moreGamesJapanese = "https://games.test/ja";
    s.moreGamesTurkish = "https://games.test/tr";
    s.moreGamesOther = "https://games.test/en";
    // The language is matched whole and with its case: "turkish" gets the same address as German
    // or an empty name.
    const std::pair<const char*, const char*> rows[] = {
        {"Japanese", "https://games.test/ja"}, {"Turkish", "https://games.test/tr"},
        {"English", "https://games.test/en"},  {"German", "https://games.test/en"},
        {"", "https://games.test/en"},         {"turkish", "https://games.test/en"},
    };
    for (const auto& [language, address] : rows) {
        vx::Runtime rt;
        rt.setSystemLanguage(language);
        auto opener = std::make_unique<vx::RecordingUrlOpener>();
        // Taken before the move: opener is null afterwards, while the object lives on in
        // DeviceServices.
        vx::RecordingUrlOpener& browser = *opener;
        vx::DeviceServices::current().setUrlOpener(std::move(opener));
        vx::GameObject::create("btn_more").addComponent<MoreClick>().OnClick();
        EXPECT_EQ(browser.opened, (std::vector<std::string>{address})) << language;
    }
    ZoltSettings::current() = ZoltSettings{};
}

TEST(MoreClick, AnAddressThatIsNoWebPageIsNeverHandedToTheBrowser) {
    vx::Runtime rt;
    vx::LogCapture log;
    auto opener = std::make_unique<vx::RecordingUrlOpener>();
    vx::RecordingUrlOpener& browser = *opener;
    vx::DeviceServices::current().setUrlOpener(std::move(opener));
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a.test/x y",
                                "https://a.test/\n--new-window", "ftp://a.test", "/usr/bin/xterm"}) {
        ZoltSettings::current().moreGamesOther = address;
        vx::GameObject::create("btn_more").addComponent<MoreClick>().OnClick();
    }
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(log.count("only http and https addresses are opened"), 8u);
    // The ninth press proves that the opener was in place, and that plain http with a query
    // passes.
    ZoltSettings::current().moreGamesOther = "http://a.test/games?lang=en&x=1";
    vx::GameObject::create("btn_more").addComponent<MoreClick>().OnClick();
    EXPECT_EQ(browser.opened.size(), 1u);
    ZoltSettings::current() = ZoltSettings{};
}
