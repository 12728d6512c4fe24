#include <gtest/gtest.h>

#include <string>

#include "match/SimpleMatchLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "tests/content/scenes/MenuRun.h"
#include "tournament/MainManager.h"

using namespace vx;

namespace {

// A player with a keyboard or a pad (whose buttons arrive as these keys) and no mouse.
class KeyboardPlayTest : public MenuRun {
protected:
    std::string focused() {
        Button* b = rt.system<UiSystem>().keyboardFocus().focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(KeyboardPlayTest, FromTheTitleIntoADuelAndBackWithKeysOnly) {
    ASSERT_TRUE(rt.loadScene("Menu"));
    frames(3);
    key(Key::Enter);  // the title's start button
    ASSERT_TRUE(shown("Teams"));
    key(Key::Backspace);  // a pad's B: back to the title, and in again
    ASSERT_FALSE(shown("Teams"));
    key(Key::Enter);
    ASSERT_TRUE(shown("Teams"));
    key(Key::Right);  // shows the focus on a flag
    ASSERT_EQ(focused().rfind("Team", 0), 0u) << focused();
    for (int i = 0; i < 30; ++i) key(Key::Left);
    for (int i = 0; i < 10; ++i) key(Key::Up);
    key(Key::Enter);
    ASSERT_TRUE(shown("Groups"));
    EXPECT_FALSE(MainManager::Instance().strSelectedTeam.empty());
    key(Key::Enter);  // play: the pre-match screen, then the duel
    for (int i = 0; i < 120 && rt.activeSceneName() != "Game"; ++i) frames(1);
    ASSERT_EQ(rt.activeSceneName(), "Game");
    frames(30);

    key(Key::Escape);  // a pad's Start: the pause popup, then time stops
    frames(20);
    EXPECT_TRUE(shown("Pause Popup"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    key(Key::Backspace);  // a pad's B resumes
    EXPECT_FALSE(shown("Pause Popup"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    ASSERT_NE(SimpleMatchLogic::share, nullptr);
    SimpleMatchLogic::share->Finalize();  // the duel's end: its result popup
    frames(3);
    ASSERT_TRUE(shown("Endpopup"));
    key(Key::Enter);  // a pad's A: back to the tournament
    for (int i = 0; i < 30 && rt.activeSceneName() != "Menu"; ++i) frames(1);
    EXPECT_EQ(rt.activeSceneName(), "Menu");
}

}  // namespace
