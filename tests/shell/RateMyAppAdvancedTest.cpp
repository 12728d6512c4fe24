/*
 * Checks how RateMyAppAdvanced serves the device's rate prompt: once built into a scene it is the
 * prompt's delegate, and its message and the store page from the settings are what the player
 * gets. The first test goes from finished tournaments through the third launch to the click on the
 * rate button, the second destroys the component. ZoltSettings is shared by the whole process, so
 * the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/ui/Button.h"
#include "shell/RateMyAppAdvanced.h"
#include "shell/ZoltSettings.h"
#include "tournament/MainManager.h"

TEST(RateMyAppAdvanced, FinishedTournamentsBringNoPromptTheThirdLaunchDoesWithTheGamesMessage) {
    vx::Runtime rt;
    ZoltSettings::current().storePageUrl = "https://store.test/valdorix";
    auto opener = std::make_unique<vx::RecordingUrlOpener>();
    // Taken before the opener moves into DeviceServices, which owns it from then on; the pointer
    // is empty after the move.
    vx::RecordingUrlOpener& browser = *opener;
    vx::DeviceServices::current().setUrlOpener(std::move(opener));
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    // Compared with itself later, so handlers that were there before do not matter.
    const std::size_t handlers = MainManager::EventGameOver.count();
    rt.beginBuild();
    vx::GameObject::create("RateMyApp").addComponent<RateMyAppAdvanced>();
    rt.endBuild();
    EXPECT_EQ(MainManager::EventGameOver.count(), handlers) << "the game tells the prompt nothing";
    for (int finished = 1; finished <= 5; ++finished) MainManager::EventGameOver(nullptr, finished == 1, 100, 200);
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_EQ(prompt.store().getInt(vx::RatePrompt::kEventsKey), 0);
    // The prompt's own timing: the third launch, here with the menu's delegate already there.
    prompt.store().setInt(vx::RatePrompt::kEventsKey, 2);
    // With 2 stored above, this launch makes 3 and brings the prompt up.
    prompt.launched();
    ASSERT_TRUE(prompt.isShowing());
    EXPECT_EQ(prompt.message(), "My own localised message");
    vx::GameObject::find("btn_rate")->getComponent<vx::Button>()->click();
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://store.test/valdorix"}));
    // None of it among the game's own settings.
    for (const char* key : {vx::RatePrompt::kEventsKey, vx::RatePrompt::kShownKey}) EXPECT_FALSE(vx::Settings::hasKey(key));
    ZoltSettings::current() = ZoltSettings{};
}

TEST(RateMyAppAdvanced, LeavesAsTheDelegateWhenDestroyed) {
    vx::Runtime rt;
    rt.beginBuild();
    vx::GameObject& go = vx::GameObject::create("RateMyApp");
    go.addComponent<RateMyAppAdvanced>();
    rt.endBuild();
    EXPECT_NE(vx::DeviceServices::current().ratePrompt().delegate(), nullptr);
    vx::GameObject::destroy(go);
    // The delegate is given up only once the destruction has gone through, hence one frame.
    rt.tick(1.0f / 60.0f);
    EXPECT_EQ(vx::DeviceServices::current().ratePrompt().delegate(), nullptr);
}
