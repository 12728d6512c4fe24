/*
 * Starts the game at its menu with a services file in a temporary folder, presses buttons through
 * the input system, and reads the results from the trace's JSON lines, the captured log and the
 * recording device services. A tap is a pointer press and release followed by three frames, so its
 * effect must show within those frames. The services file is written before the game starts. A
 * test opens its trace after start-up, so the lines in it cover only what that test did.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/Paths.h"
#include "app/Trace.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RecordingClipboard.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Parses the text line by line. A line that is not JSON makes parse throw, which fails the test;
// an object without an "event" yields null there, compares unequal and is skipped.
std::vector<nlohmann::json> linesOf(const std::string& out, const std::string& event) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["event"] == event) lines.push_back(j);
    return lines;
}

// The menu as the game starts it, with the tester's services file in the data folder; the
// browser and clipboard are the recording stand-ins, so nothing leaves the test.
class GameStartServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time out of each other's folder.
        dir = testing::TempDir() + "/services_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before startGame runs.
        std::ofstream(dir + "/services.json") << R"({
            "admob_interstitial_unit": "ca-app-pub-4821596603712048/7315926840",
            "applovin_sdk_key": "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
            "applovin_interstitial_unit": "3f9a1c6e2b7d4058",
            "plavoads_game_id": "4185302",
            "store_page": "https://store.test/valdorix",
            "more_games_other": "https://games.test/en"})";
        Options options;
        options.scene = "Menu";
        // The last argument is the seed, fixed so that runs repeat. A failed assertion in SetUp
        // also keeps the test body from running.
        ASSERT_TRUE(startGame(rt, options, Paths{dir, dir, dir, dir}, 1));
        frames(10);
    }
    void TearDown() override {
        vx::Resources::reset();
        std::filesystem::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.tick(kFrame);
    }
    // A failed assertion here only leaves this helper, not the calling test. Layout runs first
    // because the press is aimed at the centre of the widget's screen rectangle, which must be up
    // to date.
    void tap(const char* name) {
        vx::GameObject* go = vx::GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        rt.system<vx::UiSystem>().layout();
        const vx::Vec2 at = go->getComponent<vx::Widget>()->screenRect().center();
        rt.input().pointerDown(at);
        rt.input().pointerUp(at);
        frames(3);
    }

    std::string dir;
    // Declared before the runtime, so the capture is in place when the runtime is built and still
    // there when it is destroyed.
    vx::LogCapture log;
    vx::Runtime rt;
};

}  // namespace

// The presses share one runtime, so the network shown moves on by one from round to round, in the
// order of the array.
TEST_F(GameStartServicesTest, ThreePressesOfTheScoreButtonShowTheThreeNetworksWithTheGamePausedUnderEach) {
    std::ostringstream out;
    Trace trace(out);
    const char* networks[] = {"AdMob", "AppLovin", "PlavoAds"};
    for (const char* network : networks) {
        tap("btn_score");
        vx::LocalAdNetwork& local = vx::AdNetworks::current().local();
        ASSERT_NE(local.card(), nullptr) << network;
        EXPECT_EQ(local.card()->network(), network);
        EXPECT_EQ(vx::Time::timeScale(), 0.0f) << network;
        EXPECT_EQ(vx::AudioListener::volume(), 0.0f) << network;
        // Under the card the menu's buttons cannot be pressed.
        tap("btn_score");
        // About 126 frames at 1/60 s. The time scale is zero meanwhile, so no game time passes in
        // them.
        frames(static_cast<int>(2.1f / kFrame));
        // Escape closes it, and so does the back key (a pad's B) of the keyboard focus.
        const vx::Key close = network == std::string("PlavoAds") ? vx::Key::Backspace : vx::Key::Escape;
        rt.input().keyDown(close);
        frames(3);
        rt.input().keyUp(close);
        frames(3);
        EXPECT_EQ(local.card(), nullptr) << network;
        EXPECT_EQ(vx::Time::timeScale(), 1.0f) << network;
        EXPECT_EQ(vx::AudioListener::volume(), 1.0f) << network;
    }
    const auto ads = linesOf(out.str(), "ad");
    ASSERT_EQ(ads.size(), 3u) << out.str();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ads[i]["network"], networks[i]);
        EXPECT_EQ(ads[i]["kind"], "interstitial");
        EXPECT_EQ(ads[i]["shown"], true);
    }
    // Two taps per network make six, but only three are logged: the ones made under a card never
    // reached the button.
    EXPECT_EQ(log.count("Score Click"), 3u);
}

TEST_F(GameStartServicesTest, ShareAndMoreGamesFromTheTitleScreen) {
    std::ostringstream out;
    Trace trace(out);
    tap("btn_share");
    const auto shares = linesOf(out.str(), "share");
    ASSERT_EQ(shares.size(), 1u);
    const std::string text = shares[0]["text"];
    EXPECT_NE(text.find(" 0 "), std::string::npos) << text;
    EXPECT_NE(text.find("https://store.test/valdorix"), std::string::npos) << text;
    // A bracketed marker left unfilled in the text would be caught here.
    EXPECT_EQ(text.find('['), std::string::npos) << text;
    // The cast is unchecked and holds only while the device services in use are the recording
    // ones.
    auto& clipboard = static_cast<vx::RecordingClipboard&>(vx::DeviceServices::current().clipboard());
    EXPECT_EQ(clipboard.texts, (std::vector<std::string>{text}));
    EXPECT_TRUE(log.contains("Share Result = CLOSED"));

    // The services file has no German entry for this button, only more_games_other, so that
    // address must be the one opened.
    rt.setSystemLanguage("German");
    tap("btn_more");
    auto& browser = static_cast<vx::RecordingUrlOpener&>(vx::DeviceServices::current().urlOpener());
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://games.test/en"}));
}
