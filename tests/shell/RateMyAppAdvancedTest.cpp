/*
 * Raises the static MainManager::EventGameOver by hand to play finished tournaments into the
 * rating prompt, and follows the click on its button to the store page in the recording opener.
 * The component subscribes while the scene is built. It has to unsubscribe when destroyed, because
 * the event outlives it.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/ui/Button.h"
#include "shell/RateMyAppAdvanced.h"
#include "shell/ZoltSettings.h"
#include "tournament/MainManager.h"

TEST(RateMyAppAdvanced, ThePromptComesUpOnceAfterTheThirdFinishedTournament) {
    vx::Runtime rt;
    ZoltSettings::current().storePageUrl = "https://store.test/valdorix";
    auto opener = std::make_unique<vx::RecordingUrlOpener>();
    vx::RecordingUrlOpener& browser = *opener;
    vx::DeviceServices::current().setUrlOpener(std::move(opener));
    rt.beginBuild();
    vx::GameObject::create("RateMyApp").addComponent<RateMyAppAdvanced>();
    rt.endBuild();
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    for (int finished = 1; finished <= 2; ++finished) {
        // The flag and the scores differ from call to call, true with 100 and then false with 200,
        // yet each call counts.
        MainManager::EventGameOver(nullptr, finished == 1, 100 * finished, 200);
        EXPECT_FALSE(prompt.isShowing()) << finished;
    }
    MainManager::EventGameOver(nullptr, false, 0, 200);
    // Stops here on failure, because btn_rate might not be there to click.
    ASSERT_TRUE(prompt.isShowing());
    EXPECT_EQ(prompt.message(), "My own localised message");
    vx::GameObject::find("btn_rate")->getComponent<vx::Button>()->click();
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://store.test/valdorix"}));
    MainManager::EventGameOver(nullptr, true, 300, 300);
    EXPECT_FALSE(prompt.isShowing());
    ZoltSettings::current() = ZoltSettings{};
}

TEST(RateMyAppAdvanced, LeavesTheTournamentEventWhenDestroyed) {
    vx::Runtime rt;
    // The event is static and may hold other handlers, so the difference is checked and not the
    // total.
    const std::size_t before = MainManager::EventGameOver.count();
    rt.beginBuild();
    vx::GameObject& go = vx::GameObject::create("RateMyApp");
    go.addComponent<RateMyAppAdvanced>();
    rt.endBuild();
    EXPECT_EQ(MainManager::EventGameOver.count(), before + 1);
    vx::GameObject::destroy(go);
    // Gives the destruction a frame to take effect before the handlers are counted.
    rt.tick(1.0f / 60.0f);
    EXPECT_EQ(MainManager::EventGameOver.count(), before);
    EXPECT_EQ(vx::DeviceServices::current().ratePrompt().delegate(), nullptr);
}
