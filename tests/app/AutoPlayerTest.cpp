/*
 * Plays whole duels with the bot by way of the command-line options and checks what comes of them.
 * play() parses the arguments, runs the duel headless in a scratch folder and reads the JSON trace
 * back. It tallies the goals from the finish events itself, so the tests can hold the score in
 * duel_end against a separate count. The last test ticks a Runtime by hand instead, because it has
 * to go on past the result. Both ways reset vx::Resources once a run is over, since many runs
 * share one process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/GameStart.h"
#include "app/Paths.h"
#include "content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"
#include "tournament/MainManager.h"

using nlohmann::json;

namespace {

struct Duel {
    // The trace's lines in file order, so back() is the last thing the run wrote.
    std::vector<json> events;
    int goals[2] = {0, 0};  // the player's and the computer's, from the finish lines
    // Stays -1 until runHeadless returns; the tests take 0 as a good run.
    int status = -1;
};

// `valdorix --headless --scene Game --autoplay --seed S --trace FILE [--stage STAGE]`, as a player runs it.
Duel play(std::uint64_t seed, const std::string& stage, const std::string& script = "") {
    // A folder of this process: test runs of other build trees may play the same duel at once.
    const std::string dir =
        testing::TempDir() + "/autoplay-" + std::to_string(::getpid()) + "-" + stage + "-" + std::to_string(seed);
    // Process ids come round again, so an old trace may lie here. The script is not part of the
    // folder's name: a second call with the same seed and stage wipes the first one's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {
        "--headless",         "--scene",    "Game", "--autoplay", "--seed", std::to_string(seed), "--trace",
        dir + "/trace.jsonl", "--data-dir", dir};
    if (!stage.empty()) args.insert(args.end(), {"--stage", stage});
    if (!script.empty()) {
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the run opens it.
        std::ofstream(dir + "/script.txt") << script;
        args.insert(args.end(), {"--script", dir + "/script.txt"});
    }
    std::string error;
    const auto options = parseCommandLine(args, error);
    EXPECT_TRUE(options) << error;
    Duel duel;
    duel.status = runHeadless(*options, Paths::resolve(dir));
    vx::Resources::reset();
    std::ifstream trace(dir + "/trace.jsonl");
    std::string kicker;
    for (std::string line; std::getline(trace, line);) {
        const json e = json::parse(line);
        // The kicker is taken from the last turn event and kept for the finish that follows: after
        // a turn with kicker "player", a finish with goal true adds one to goals[0].
        if (e["event"] == "turn") kicker = e["kicker"];
        if (e["event"] == "finish" && e["goal"].get<bool>()) ++duel.goals[kicker == "player" ? 0 : 1];
        duel.events.push_back(e);
    }
    return duel;
}

int count(const Duel& d, const char* event) {
    int n = 0;
    // The json value is compared with the C string by its text, and each match adds 1.
    for (const json& e : d.events) n += e["event"] == event;
    return n;
}

}  // namespace

TEST(AutoPlayerTest, AHeadlessDuelEndsAtItsResultWithTheGoalsOfTheFinishLines) {
    int scored = 0, conceded = 0, kicks = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const Duel d = play(seed, "");
        ASSERT_EQ(d.status, 0);
        ASSERT_FALSE(d.events.empty());
        EXPECT_EQ(count(d, "duel_end"), 1);
        const json& end = d.events.back();
        ASSERT_EQ(end["event"], "duel_end") << "the run ends when the result shows";
        EXPECT_EQ(end["me"], d.goals[0]);
        EXPECT_EQ(end["ai"], d.goals[1]);
        EXPECT_EQ(end["turns"], 5) << "no sudden death in the group stage";
        const char* result = d.goals[0] > d.goals[1] ? "win" : d.goals[0] < d.goals[1] ? "lost" : "draw";
        EXPECT_EQ(end["result"], result);
        // A turn of the duel is one kick for each side, so 5 turns write 10 turn events.
        EXPECT_EQ(count(d, "turn"), 10);
        EXPECT_EQ(count(d, "shoot"), 10) << "the bot kicks every one of its kicks";
        scored += d.goals[0];
        conceded += d.goals[1];
        kicks += 5;
    }
    // A fair player: scores some and saves some.
    EXPECT_GT(scored, 0);
    // Three duels give each side 15 kicks, so each total must lie from 1 to 14. One duel alone
    // could fairly end at 0 or 5.
    EXPECT_LT(scored, kicks);
    EXPECT_GT(conceded, 0);
    EXPECT_LT(conceded, kicks);
}

TEST(AutoPlayerTest, AKnockoutDuelLevelAfterFiveTurnsGoesOnAndNeverEndsDrawn) {
    bool suddenDeath = false;
    // A level score after five turns depends on the seed, so up to ten are tried and the first
    // sudden death ends the search.
    for (std::uint64_t seed = 1; seed <= 10 && !suddenDeath; ++seed) {
        SCOPED_TRACE(seed);
        const Duel d = play(seed, "Round16");
        ASSERT_EQ(d.status, 0);
        ASSERT_EQ(d.events.back()["event"], "duel_end");
        const json& end = d.events.back();
        EXPECT_NE(end["result"], "draw");
        EXPECT_NE(d.goals[0], d.goals[1]);
        // Sudden death adds whole turns: a duel of 6 turns has 12 turn events, so neither side
        // kicks more often than the other.
        EXPECT_EQ(count(d, "turn"), 2 * end["turns"].get<int>());
        if (end["turns"].get<int>() > 5) suddenDeath = true;
    }
    EXPECT_TRUE(suddenDeath) << "no seed went level after five turns";
}

TEST(AutoPlayerTest, AScriptHasThePointerFirst) {
    // A swipe up the middle of the screen kicks the first ball before the bot has looked up.
    const Duel d = play(4, "", "0.3 swipe 640 120 640 470 0.2\n");
    ASSERT_EQ(d.status, 0);
    std::vector<json> shots;
    for (const json& e : d.events)
        if (e["event"] == "shoot") shots.push_back(e);
    ASSERT_EQ(shots.size(), 10u) << "the bot plays every kick the script leaves";
    // The swipe starts at 0.3 s and takes 0.2 s, so its kick comes at about 0.5 s.
    EXPECT_LT(shots[0]["t"].get<float>(), 0.6f) << "the script's kick, not the bot's";
    EXPECT_EQ(d.events.back()["event"], "duel_end");
}

TEST(AutoPlayerTest, AStandAloneSemiFinalsResultButtonLeadsBackToTheTitle) {
    const std::string dir = testing::TempDir() + "/autoplay-next-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    const auto options =
        parseCommandLine({"--headless", "--scene", "Game", "--stage", "Semi", "--seed", "3", "--data-dir", dir}, error);
    ASSERT_TRUE(options) << error;
    {
        // The block destroys the bot and the runtime before the resources are reset below.
        vx::Runtime rt;
        rt.setScreenSize(options->width, options->height);
        content::hearNoSound();
        ASSERT_TRUE(startGame(rt, *options, Paths::resolve(dir), options->seed));
        AutoPlayer bot(options->seed);
        bot.setPressNextAtEnd(true);  // this time the bot presses on, as a player would
        // The 36000 frames are only a bound, so that a bot which gets stuck fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 60 * 600 && rt.activeSceneName() != "Menu"; ++frame) {
            const vx::TimeState& t = rt.time();
            // The bot is told the time the coming tick will reach: the clock now plus the step,
            // capped and scaled. At 2.0 s, with a step of 1/60 s and a scale of 1, that is about
            // 2.017 s.
            bot.beforeTick(rt, t.time + std::min(options->dt, t.maximumDeltaTime) * t.timeScale, true);
            rt.tick(options->dt);
        }
        ASSERT_EQ(rt.activeSceneName(), "Menu");
        for (int frame = 0; frame < 10; ++frame) rt.tick(options->dt);
        EXPECT_EQ(MainManager::Instance().m_GameState, MainManager::GameState::Menu);
        EXPECT_NE(vx::GameObject::find("btn_start"), nullptr) << "the title shows";
        EXPECT_EQ(vx::GameObject::find("Match"), nullptr) << "no pre-match card waits";
        EXPECT_EQ(vx::GameObject::find("Semi"), nullptr);
    }
    vx::Resources::reset();
}
