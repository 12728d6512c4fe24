/*
 * Checks when the game asks the player to sign in to the game services, and that a press on the
 * score button requests an interstitial. Init logs whether the services are available and signed
 * in, and asks for a sign-in only if the first is true and the second false. The sign-in tests
 * compare log lines and count attempts; the score test reuses the advertisement stage.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/GameServices.h"
#include "shell/ScoreClick.h"
#include "shell/ZoltGameServicesManager.h"
#include "tests/shell/AdRotationStage.h"

namespace {
// Sign-in answers at once: the callback runs before authenticate returns, with signedIn already
// set. succeeds chooses the outcome, and asked counts the attempts.
struct FakeServices : vx::GameServices {
    bool available = true, signedIn = false, succeeds = true;
    int asked = 0;
    bool isAvailable() const override { return available; }
    bool isAuthenticated() const override { return signedIn; }
    void authenticate(const SignedIn& done) override {
        ++asked;
        signedIn = succeeds;
        done(succeeds, succeeds ? "" : "cancelled by the player");
    }
    std::string localUser() const override { return "Player One"; }
};
}  // namespace

TEST(ZoltGameServicesManager, OnTheDesktopInitLogsItsTwoLinesAndNothingMore) {
    vx::Runtime rt;
    vx::LogCapture log;
    ZoltGameServicesManager::Instance().Init();
    // This test installs no services of its own, so the defaults answer. The whole log is
    // compared, so one extra line fails.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ZoltGameServicesManager isAvailable: False",
                                                     "ZoltGameServicesManager isAuthenticated: False"}));
}

TEST(ZoltGameServicesManager, SignsInOnlyWhenAvailableAndNotSignedIn) {
    vx::Runtime rt;
    vx::LogCapture log;
    auto owned = std::make_unique<FakeServices>();
    FakeServices& services = *owned;
    vx::DeviceServices::current().setGameServices(std::move(owned));
    ZoltGameServicesManager& manager = ZoltGameServicesManager::Instance();
    services.succeeds = false;
    manager.Init();
    EXPECT_TRUE(log.contains("Sign-In Failed with error cancelled by the player"));
    services.succeeds = true;
    manager.Init();
    EXPECT_TRUE(log.contains("Sign-In Successfully"));
    EXPECT_TRUE(log.contains("Local User Details : Player One"));
    // Two attempts for two Init calls: the failed one left signedIn false, so the second asked
    // again.
    EXPECT_EQ(services.asked, 2);
    // Cleared so that the exact comparison sees the third Init alone.
    log.clear();
    manager.Init();  // already signed in
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ZoltGameServicesManager isAvailable: True",
                                                     "ZoltGameServicesManager isAuthenticated: True"}));
    EXPECT_EQ(services.asked, 2);
}

TEST(ScoreClick, EachPressAsksTheRotationForOneInterstitialAndNeverALeaderboard) {
    AdRotationStage stage;
    ScoreClick& score = vx::GameObject::create("btn_score").addComponent<ScoreClick>();
    stage.run(0.05f);
    for (int i = 0; i < 3; ++i) {
        score.OnClick();
        stage.run(0.05f);
        stage.closeCard();
    }
    EXPECT_EQ(stage.log.count("Score Click"), 3u);
    EXPECT_EQ(stage.shows,
              (Shows{"AdMob interstitial shown", "AppLovin interstitial shown", "PlavoAds interstitial shown"}));
    // Three presses, each with its card closed, take the index from 0 to 1, to 2 and back to 0.
    EXPECT_EQ(stage.ads().adIndex, 0);
}
