#include <gtest/gtest.h>

#include "tests/content/scenes/MenuRun.h"
#include "tournament/MainManager.h"

namespace {

class MenuLeaveTest : public MenuRun {};

// The end popup comes a second after the game-over decision, on the manager that outlives the
// menu; leaving the menu within that second must not let it reach the menu's freed widgets.
TEST_F(MenuLeaveTest, LeavingTheMenuDropsThePendingEndPopup) {
    ASSERT_TRUE(rt.loadScene("Menu"));
    frames(3);
    MainManager& manager = MainManager::Instance();
    manager.invoke("ShowGameOver", 1.0f, [&manager] { manager.ShowGameOver(); });
    ASSERT_TRUE(rt.loadScene("Empty"));
    frames(90);
    EXPECT_FALSE(manager.isInvoking("ShowGameOver"));
}

}  // namespace
