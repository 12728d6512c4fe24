/*
 * Checks the two switches of the settings panel from the click to the stored setting. Clicks go
 * through the menu test scene, and the results are read back from knob, sprites, log, manager
 * flags, source volumes and settings. The first test uses the fixture's runtime. The second starts
 * two runtimes in turn on one settings file, so the later one can only know what the earlier one
 * saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/ToggleButton.h"

namespace {

class ToggleButtonTest : public TournamentFixture {
protected:
    // Call this only while the panel is open, since the lookup result is used without a null
    // check.
    static vx::Vec3 knob(const std::string& name) { return vx::GameObject::find(name)->transform().localPosition(); }
};

// On and off mirror each other in x; y and z stay the same.
const vx::Vec3 kOn{19.0f, -1.0f, 0.0f};
const vx::Vec3 kOff{-19.0f, -1.0f, 0.0f};

}  // namespace

TEST_F(ToggleButtonTest, SettingsPanelRoundTrip) {
    startGame();
    menutest::click("btn_settings");
    EXPECT_TRUE(log.contains("Settings Click"));
    EXPECT_TRUE(shown("Settings"));
    for (const char* name : {"title", "btn_start", "btn_settings"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(knob("toggle_on"), kOn);
    EXPECT_EQ(knob("toggle_on2"), kOn);
    EXPECT_EQ(sprite("toggle_on"), "toggle_on_en");

    menutest::click("toggle_on bg");  // music off
    MainManager& m = manager();
    EXPECT_TRUE(log.contains("ToggleMove : (19.0, -1.0, 0.0)"));
    EXPECT_TRUE(log.contains("ToggleMove OFF: 0"));
    EXPECT_TRUE(log.contains("MusicOff"));
    EXPECT_EQ(knob("toggle_on"), kOff);
    EXPECT_EQ(sprite("toggle_on"), "toggle_off_en");
    EXPECT_EQ(sprite("toggle_on bg"), "off_bg@sprite");
    EXPECT_FALSE(m.bMusic);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(vx::Settings::getInt("MUSIC", -1), 0);
    EXPECT_FLOAT_EQ(m.m_MusicSource->volume(), 0.0f);
    EXPECT_TRUE(m.m_MusicSource->isPlaying());  // muted, not stopped
    // Flipping one switch must not write the other's key; SOUND has not been touched yet.
    EXPECT_FALSE(vx::Settings::hasKey("SOUND"));

    menutest::click("toggle_on2 bg");  // sound off
    EXPECT_TRUE(log.contains("ToggleMove OFF: 1"));
    EXPECT_FALSE(m.bSound);
    EXPECT_FLOAT_EQ(m.m_SoundSource->volume(), 0.0f);
    menutest::click("toggle_on bg");  // music on again
    EXPECT_TRUE(log.contains("ToggleMove ON: 0"));
    EXPECT_TRUE(log.contains("MusicOn"));
    EXPECT_EQ(knob("toggle_on"), kOn);
    EXPECT_FLOAT_EQ(m.m_MusicSource->volume(), 0.5f);
    EXPECT_EQ(vx::Settings::getInt("MUSIC", -1), 1);

    menutest::click("btn_settings_close");
    EXPECT_TRUE(log.contains("Settings Close Click"));
    EXPECT_FALSE(shown("Settings"));
    for (const char* name : {"title", "btn_start", "btn_settings"}) EXPECT_TRUE(shown(name)) << name;
}

TEST(ToggleButtonRestartTest, SwitchesAndBestScoreSurviveARestartOfTheGame) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vx-toggle-restart-" + std::to_string(::getpid()));
    // The process id in the name keeps parallel runs apart, and removing the directory first drops
    // leftovers of an earlier process with the same id.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "settings.json").string();
    // Each call is one life of the game: the runtime is created here and destroyed when the lambda
    // returns. The settings store has to be in place before the scene loads, because the manager
    // restores its switches and best score during startup.
    auto run = [&](auto body) {
        vx::Runtime rt;
        rt.setSettings(std::make_unique<vx::SettingsStore>(path));
        menutest::registerScenes();
        rt.setSystemLanguage("Japanese");
        rt.loadScene("Menu");
        rt.tick(1.0f / 60.0f);
        body(MainManager::Instance());
    };
    run([](MainManager& m) {
        menutest::click("btn_settings");
        menutest::click("toggle_on2 bg");
        m.iScore = 777;
        m.GameOver(false);
    });
    // Capturing starts after the first run, so its messages cannot satisfy the checks below.
    vx::LogCapture log;
    run([&](MainManager& m) {
        EXPECT_TRUE(log.contains("SOUND OFF"));
        // The first run flipped only the sound switch, so there is no music key and that switch
        // falls back to on.
        EXPECT_TRUE(log.contains("MUSIC NOT EXIST"));
        EXPECT_TRUE(log.contains("Highscore: 777"));
        EXPECT_FALSE(m.bSound);
        EXPECT_FLOAT_EQ(m.m_SoundSource->volume(), 0.0f);
        menutest::click("btn_settings");
        vx::GameObject* knob = vx::GameObject::find("toggle_on2");
        EXPECT_EQ(knob->transform().localPosition(), kOff);
        EXPECT_EQ(knob->getComponent<vx::Sprite>()->spriteName(), "toggle_off_ja");
        EXPECT_EQ(vx::GameObject::find("toggle_on")->getComponent<vx::Sprite>()->spriteName(), "toggle_on_ja");
    });
    std::filesystem::remove_all(dir);
}
