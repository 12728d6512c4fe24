#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/tournament/MenuTestScene.h"
#include "tournament/MainManager.h"

// The menu test scene on a live runtime, and the moves of a player through it.
class TournamentFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        menutest::registerScenes();
        vx::Random::seed(20260);
    }

    // The app's start on a device with that language.
    void startGame(const std::string& language = "English") {
        rt.setSystemLanguage(language);
        rt.loadScene("Menu");
        rt.tick(kFrame);
    }
    MainManager& manager() { return MainManager::Instance(); }

    void tickFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) rt.tick(kFrame);
    }
    static bool shown(const std::string& name) { return menutest::shown(name); }
    static std::string text(const std::string& label) { return menutest::text(label); }
    static std::string sprite(const std::string& name) { return menutest::sprite(name); }

    // Title -> team choice -> the draw, with the flag button of that table index.
    void chooseTeam(int index) {
        menutest::click("btn_start");
        menutest::click("Team" + std::to_string(index + 1));
    }
    // From a screen whose play button starts the player's match: the pre-match screen, the duel
    // scene a second later, the duel's result, and the menu scene again.
    void playDuel(int mine, int theirs) {
        menutest::click("btn_play");
        tickFor(1.2f);
        ASSERT_EQ(rt.activeSceneName(), "Game");
        ASSERT_NE(manager().m_MyMatch, nullptr);
        manager().m_MyMatch->team1_goal = mine;
        manager().m_MyMatch->team2_goal = theirs;
        menutest::click("btn_next");
        rt.tick(kFrame);
        ASSERT_EQ(rt.activeSceneName(), "Menu");
    }

    vx::Runtime rt;
    vx::LogCapture log;
};
