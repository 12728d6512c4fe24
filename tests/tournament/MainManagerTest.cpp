/*
 * Checks the shortening of team names, the state of a new manager, and that one manager serves all
 * who ask and survives scene changes. Two bare scenes stand in for the menu and the duel. The
 * menu's components ask for the manager as they start, so a test must tick the runtime after
 * loading before it reads their pointers.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

using namespace vx;

namespace {

// A menu-scene component that obtains the manager when it starts, as the real ones do.
struct AsksForManager : Component {
    MainManager* manager = nullptr;
    void start() override { manager = &MainManager::Instance(); }
};

class MainManagerTest : public ::testing::Test {
protected:
    // Two askers in one scene show that the second gets the first one's manager; the duel scene
    // has none.
    void SetUp() override {
        Runtime::registerScene("ManagerTestMenu", [] {
            GameObject::create("Play").addComponent<AsksForManager>();
            GameObject::create("Score").addComponent<AsksForManager>();
        });
        Runtime::registerScene("ManagerTestDuel", [] { GameObject::create("Ball"); });
    }
    // Built anew for each test, so no manager is carried over from the one before.
    Runtime rt;
};

}  // namespace

TEST(MainManagerLimitStringTest, CutsNamesOfTenOrMoreCharacters) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Ten or more characters become the first nine and a full stop: "Switzerland" has 11 and gives
    // "Switzerla" plus the stop. In the last row "T\xC3\xBCrkiye C" is nine characters but ten
    // bytes, so a count of bytes would cut it one letter too early.
    const Case cases[] = {
        {"Czech Republic", "Czech Rep."},
        {"Switzerland", "Switzerla."},
        {"N. Ireland", "N. Irelan."},  // exactly 10
        {"Cek Cumhuriyeti", "Cek Cumhu."},
        {"Ingiltere", "Ingiltere"},  // 9: whole
        {"", ""},
        {"T\xC3\xBCrkiye Cumhuriyeti", "T\xC3\xBCrkiye C."},  // a two-byte letter counts once
    };
    for (const Case& c : cases) EXPECT_EQ(MainManager::LimitString(c.name), c.shown) << c.name;
}

TEST_F(MainManagerTest, ConstructedManagerStartsAtTheTitleMenu) {
    // No frame is ticked here, so the manager's start has not yet made the teams.
    const MainManager& m = MainManager::Instance();
    EXPECT_EQ(m.m_GameState, MainManager::GameState::Menu);
    EXPECT_EQ(m.m_MyMatch, nullptr);
    EXPECT_TRUE(m.bSound);
    EXPECT_TRUE(m.bMusic);
    EXPECT_TRUE(m.showsResultsNext());
    EXPECT_EQ(m.iScore, 0);
    EXPECT_TRUE(m.strLang.empty());
    EXPECT_TRUE(m.strShare.empty());
    EXPECT_TRUE(m.Teams.empty());
    EXPECT_EQ(static_cast<int>(MainManager::GameState::End), 7);
}

TEST_F(MainManagerTest, OneManagerForAllAskersAndAcrossSceneChanges) {
    rt.loadScene("ManagerTestMenu");
    rt.tick(0.016f);
    auto askers = findObjectsOfType<AsksForManager>();
    ASSERT_EQ(askers.size(), 2u);
    MainManager* m = askers[0]->manager;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(askers[1]->manager, m);
    EXPECT_EQ(m->gameObject().name(), "Main Manager");

    // The duel writes its goals through the current match into the manager's records.
    ASSERT_EQ(m->Teams.size(), 24u);  // made by the manager's start
    // The match lives in this test, not in the manager's own Matches, so the manager merely points
    // to it.
    Types::Match match(0, m->Teams[0].get(), m->Teams[1].get());
    // These values all differ from a new manager's, so a replaced or reset one would fail the
    // checks below.
    m->m_MyMatch = &match;
    m->m_GameState = MainManager::GameState::Round16;
    m->iScore = 12345;
    m->strLang = "Turkish";
    m->bSound = false;

    rt.loadScene("ManagerTestDuel");
    rt.tick(0.016f);
    EXPECT_EQ(&MainManager::Instance(), m);
    m->m_MyMatch->team1_goal = 2;
    rt.loadScene("ManagerTestMenu");
    rt.tick(0.016f);
    // The second load made new askers, and their start must find the old manager.
    for (AsksForManager* a : findObjectsOfType<AsksForManager>()) EXPECT_EQ(a->manager, m);
    EXPECT_EQ(m->m_MyMatch, &match);
    EXPECT_EQ(match.team1_goal, 2);
    EXPECT_EQ(m->m_GameState, MainManager::GameState::Round16);
    EXPECT_EQ(m->iScore, 12345);
    EXPECT_EQ(m->strLang, "Turkish");
    EXPECT_FALSE(m->bSound);
    EXPECT_EQ(m->Teams.size(), 24u);
}

TEST_F(MainManagerTest, AManagerAlreadyInTheSceneIsAdopted) {
    GameObject& placed = GameObject::create("Managers");
    // The manager has to be placed before the first Instance() call, which would otherwise create
    // its own.
    MainManager& existing = placed.addComponent<MainManager>();
    EXPECT_EQ(&MainManager::Instance(), &existing);
    // "Main Manager" is the name of the object Instance() creates, so finding none shows that no
    // second manager was made.
    EXPECT_EQ(GameObject::find("Main Manager"), nullptr);
}
