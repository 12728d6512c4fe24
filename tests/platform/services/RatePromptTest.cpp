/*
 * Drives the rating dialog through counted events, launches and its buttons, and checks when it
 * appears and that it stays away once answered. Each test creates a Runtime first and reaches the
 * prompt through the current DeviceServices. Where a test checks store visits, a recording opener
 * takes the place of the real one.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RateMyAppDelegate.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/ui/Button.h"

namespace {
struct Delegate : vx::RateMyAppDelegate {
    int before = 0;
    bool CanShowRateMyAppDialog() override { return true; }
    void OnBeforeShowingRateMyAppDialog() override {
        ++before;
        // Set during the callback, the text must still reach the dialog that is about to open.
        vx::DeviceServices::current().ratePrompt().setMessage("My own localised message");
    }
};

vx::Button* button(const char* name) {
    vx::GameObject* go = vx::GameObject::find(name);
    // A missing object gives null, so a test can assert that the button exists before clicking it.
    return go ? go->getComponent<vx::Button>() : nullptr;
}
}  // namespace

TEST(RatePrompt, ComesUpOnceAtTheThirdEventAndRateOpensTheStorePage) {
    vx::Runtime rt;
    auto opener = std::make_unique<vx::RecordingUrlOpener>();
    // Taken before the move below: ownership passes to the services, but the object stays where it
    // is, so the reference remains usable for reading what was opened.
    vx::RecordingUrlOpener& browser = *opener;
    vx::DeviceServices::current().setUrlOpener(std::move(opener));
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    Delegate delegate;
    prompt.setDelegate(&delegate);
    prompt.setStoreUrl("https://store.test/valdorix");
    prompt.significantEvent();
    prompt.significantEvent();
    EXPECT_FALSE(prompt.isShowing());
    prompt.significantEvent();
    ASSERT_TRUE(prompt.isShowing());
    EXPECT_EQ(delegate.before, 1);
    EXPECT_EQ(prompt.message(), "My own localised message");
    ASSERT_NE(button("btn_rate"), nullptr);
    button("btn_rate")->click();
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://store.test/valdorix"}));
    // Further events raise the count well past three, yet must neither reopen the dialog nor call
    // the delegate again.
    for (int i = 0; i < 5; ++i) prompt.significantEvent();
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_EQ(delegate.before, 1);
    // The prompt was given the address of a local, so it is cleared before that local goes out of
    // scope.
    prompt.setDelegate(nullptr);
}

TEST(RatePrompt, LaterClosesItForGoodEvenAcrossRuns) {
    vx::Runtime rt;
    auto opener = std::make_unique<vx::RecordingUrlOpener>();
    vx::RecordingUrlOpener& browser = *opener;
    vx::DeviceServices::current().setUrlOpener(std::move(opener));
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    // Starting from a stored 2, the single event below is the third and brings the dialog up.
    prompt.store().setInt(vx::RatePrompt::kEventsKey, 2);  // two launches in earlier runs
    prompt.significantEvent();
    ASSERT_TRUE(prompt.isShowing());
    button("btn_later")->click();
    // A frame runs before the lookup by name, which expects the dialog's object to be gone.
    rt.tick(1.0f / 60.0f);
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_EQ(vx::GameObject::find("Rate Prompt"), nullptr);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(prompt.store().getInt(vx::RatePrompt::kShownKey), 1);
    EXPECT_FALSE(vx::Settings::hasKey(vx::RatePrompt::kShownKey)) << "kept by the prompt, not among the game's keys";
}

TEST(RatePrompt, ALaunchThatMakesItDueWaitsForTheDelegate) {
    vx::Runtime rt;
    vx::RatePrompt& prompt = vx::DeviceServices::current().ratePrompt();
    prompt.launched();
    prompt.launched();
    prompt.launched();  // due, but no screen has set its delegate yet
    EXPECT_FALSE(prompt.isShowing());
    Delegate delegate;
    // No event follows the launches, so setting the delegate must itself show the dialog that was
    // due.
    prompt.setDelegate(&delegate);
    ASSERT_TRUE(prompt.isShowing());
    EXPECT_EQ(delegate.before, 1);
    prompt.later();
    // Repeats the step that opened the dialog before, to show that later() left nothing waiting.
    prompt.setDelegate(nullptr);
    prompt.setDelegate(&delegate);
    EXPECT_FALSE(prompt.isShowing()) << "once in the life of the installation";
    prompt.setDelegate(nullptr);
}
