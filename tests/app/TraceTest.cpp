#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "app/Trace.h"
#include "content/Resources.h"
#include "content/Scenes.h"
#include "content/scenes/KeepGoalSwitch.h"
#include "match/Shoot.h"
#include "platform/core/Collision.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "presentation/SlowMotion.h"
#include "tournament/MainManager.h"

namespace {

// Parses each line before filtering, so a malformed line throws and fails the test even when it
// belongs to another event.
std::vector<nlohmann::json> linesOf(const std::string& out, const std::string& event) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == event) lines.push_back(j);
    }
    return lines;
}

}  // namespace

TEST(TraceTest, TournamentLinesNameTheTeamsInEnglish) {
    vx::Runtime rt;
    vx::LogCapture quiet;
    vx::Random::seed(5);
    std::ostringstream out;
    {
        Trace trace(out);
        MainManager& m = MainManager::Instance();
        m.strLang = "Turkish";
        m.Init();
        // The selection is made by the name in the current language, so it comes after strLang and
        // Init; the trace is still expected to say "Germany".
        m.strSelectedTeam = m.Teams[7]->name;  // "Almanya"
        m.m_GameState = MainManager::GameState::Groups;
        m.SetGroups();
        // The goals are set before SetMatchScore, and the player's match is scored before the
        // others are played, which is why it is the first match line below.
        m.m_MyMatch->team1_goal = 2;
        m.m_MyMatch->team2_goal = 0;
        m.SetMatchScore(*m.m_MyMatch);
        m.PlayOtherTeams();
        m.SetRound16();
        m.GameOver(false);
    }
    const std::string text = out.str();

    const auto draw = linesOf(text, "draw");
    ASSERT_EQ(draw.size(), 1u);
    ASSERT_EQ(draw[0]["groups"].size(), 6u);
    std::set<std::string> drawn;
    for (const auto& g : draw[0]["groups"]) {
        ASSERT_EQ(g.size(), 4u);
        for (const auto& t : g) drawn.insert(t.get<std::string>());
    }
    // A set drops duplicates, so 24 names from 6 groups of 4 mean that no team was drawn twice.
    EXPECT_EQ(drawn.size(), 24u);
    EXPECT_TRUE(drawn.count("Germany"));
    EXPECT_FALSE(drawn.count("Almanya"));

    const auto matches = linesOf(text, "match");
    ASSERT_EQ(matches.size(), 12u);  // the player's and the eleven other matches of the matchday
    EXPECT_EQ(matches[0]["stage"], "Groups");
    EXPECT_EQ(matches[0]["team1"], "Germany");
    EXPECT_EQ(matches[0]["g1"], 2);
    EXPECT_EQ(matches[0]["g2"], 0);
    EXPECT_EQ(matches[0]["mine"], true);
    for (std::size_t i = 1; i < matches.size(); ++i) EXPECT_EQ(matches[i]["mine"], false);

    const auto tables = linesOf(text, "table");
    ASSERT_EQ(tables.size(), 6u);
    // Groups are numbered from 0, so the sixth table carries 5.
    EXPECT_EQ(tables[5]["group"], 5);
    EXPECT_EQ(tables[5]["teams"].size(), 4u);

    const auto rounds = linesOf(text, "round");
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0]["stage"], "Round16");
    EXPECT_EQ(rounds[0]["matches"].size(), 8u);

    const auto end = linesOf(text, "tournament_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["team"], "Germany");
    EXPECT_EQ(end[0]["won"], false);
    EXPECT_EQ(end[0]["score"], end[0]["best"]);  // a first best score is stored at once
}

TEST(TraceTest, SoundAndSlowMotionLinesFollowTheShots) {
    vx::Runtime rt;
    vx::LogCapture quiet;
    vx::Random::seed(3);
    rt.setScreenSize(1280, 720);
    content::registerResources();
    content::registerScenes();
    KeepGoalSwitch::launch = {true, -1};  // the computer kicks, so shots come without a finger
    std::ostringstream out;
    {
        Trace trace(out);
        ASSERT_TRUE(rt.loadScene("Practice"));
        rt.tick(1.0f / 60.0f);
        SlowMotion::share->_slowMotionAfterCount = 1;  // every shot that comes near the goal
        for (int i = 0; i < 16 * 60; ++i) rt.tick(1.0f / 60.0f);
    }
    KeepGoalSwitch::launch = {};

    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    const auto sounds = linesOf(out.str(), "sound");
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["name"], "BG_Crowd");
    EXPECT_EQ(sounds[1]["name"], "StartMatch");

    // Every kick sounds at once; every goal gives its signal; slow motion starts and ends in turn.
    int shots = 0, slowStarts = 0;
    bool slow = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The computer's kick line waits for the ball to leave, so its sound may come first.
        const auto heardAtOnce = [&](const std::vector<std::string>& names) {
            for (std::size_t k = 0; k < lines.size(); ++k)
                if (k != i && lines[k]["t"] == lines[i]["t"])
                    for (const std::string& n : names)
                        if (lines[k]["event"] == "sound" && lines[k]["name"] == n) return true;
            return false;
        };
        if (lines[i]["event"] == "shoot") {
            ++shots;
            EXPECT_TRUE(heardAtOnce({"Shoot"})) << lines[i];
        }
        if (lines[i]["event"] == "finish" && lines[i]["goal"] == true) {
            EXPECT_TRUE(heardAtOnce({"Ball_Hit_Goal", "Ball_Hit_Goal_Extra"})) << lines[i];
        }
        if (lines[i]["event"] == "slowmo") {
            EXPECT_EQ(lines[i]["on"], !slow) << lines[i];
            slow = lines[i]["on"];
            slowStarts += slow;
        }
    }
    EXPECT_GE(shots, 2);
    EXPECT_GE(slowStarts, 1);
    EXPECT_LE(slowStarts, shots) << "once a shot at most";
}

// The README's table of trace events is the trace's documentation: every event the trace writes has
// its row, so a new line in the trace cannot go unexplained.
TEST(TraceTest, TheReadmeListsEveryEventTheTraceWrites) {
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string source = read(VX_SOURCE_DIR "/app/Trace.cpp");
    const std::string readme = read(VX_SOURCE_DIR "/README.md");
    // Matches calls such as write("dive" or writeAt(x, "dive". The optional second group takes one
    // plain identifier argument, and the third captures the event name; a call with a more complex
    // first argument is not found.
    const std::regex written(R"re(write(At)?\((\w+, )?"(\w+)")re");
    std::set<std::string> events;
    for (auto m = std::sregex_iterator(source.begin(), source.end(), written); m != std::sregex_iterator(); ++m)
        events.insert((*m)[3]);
    // Guards the pattern itself: if it stopped matching, the loop below would have nothing to
    // check and would pass.
    EXPECT_GE(events.size(), 5u);
    EXPECT_TRUE(events.count("dive"));
    // The name must fill a table cell exactly, as in | `dive` |; a mention in running text does
    // not count.
    for (const std::string& e : events) EXPECT_NE(readme.find("| `" + e + "` |"), std::string::npos) << e;
}

// The ball meets every limb collider of the keeper in the same physics step: one touch is one line,
// while a touch of something else in that step, or of the keeper a step later, is a line of its own.
TEST(TraceTest, OneTouchOfTheKeeperIsOneContactLine) {
    vx::Runtime rt;
    vx::LogCapture quiet;
    std::ostringstream out;
    {
        Trace trace(out);
        const auto touch = [](const char* tag) {
            vx::Collision c;
            c.tag = tag;
            Shoot::EventOnCollisionEnter(c);
        };
        rt.tick(1.0f / 60.0f);
        for (const char* tag : {"Player", "Player", "Obstacle", "Player", "Untagged"}) touch(tag);
        rt.tick(1.0f / 60.0f);
        touch("Player");
    }
    const auto contacts = linesOf(out.str(), "contact");
    ASSERT_EQ(contacts.size(), 3u) << out.str();
    EXPECT_EQ(contacts[0]["tag"], "Player");
    EXPECT_EQ(contacts[1]["tag"], "Obstacle");
    EXPECT_EQ(contacts[2]["tag"], "Player");
}
