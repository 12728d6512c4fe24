/*
 * Runs whole tournaments through the headless runner and judges them by the trace they leave. Each
 * run goes through the real command line parser, writes its trace and settings into a scratch
 * folder, and is read back as JSON lines once the runner has returned. A shared checker then holds
 * the player's matches against the order of stages. The last test covers the team and tournament
 * options and the bot's choice of country without playing anything.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Paths.h"
#include "app/TournamentBot.h"
#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"

using nlohmann::json;

namespace {

// `valdorix --headless --scene Menu --autoplay --seed S --trace FILE ...`, as a player runs it; the
// trace's tournament lines.
struct Played {
    // Starts at a value no test accepts, so only a finished run can report success.
    int status = -1;
    std::vector<json> lines;
};

Played play(const std::string& dir, std::vector<std::string> extra) {
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {"--headless",         "--scene",    "Menu", "--autoplay", "--trace",
                                     dir + "/trace.jsonl", "--data-dir", dir};
    // The test's own flags go last, after the fixed ones.
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    const auto options = parseCommandLine(args, error);
    EXPECT_TRUE(options) << error;
    Played run;
    run.status = runHeadless(*options, Paths::resolve(dir));
    // Resources are shared by the process, so they are reset before another run can start in it.
    vx::Resources::reset();
    std::ifstream trace(dir + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        json e = json::parse(line);
        // A copy, so the name does not depend on e when the object is moved into the list below.
        const std::string event = e["event"];
        if (event == "draw" || event == "match" || event == "round" || event == "tournament_end")
            run.lines.push_back(std::move(e));
    }
    return run;
}

std::string scratch(const std::string& name) {
    const std::string dir = testing::TempDir() + "/valdorix-tournament-" + std::to_string(::getpid()) + "-" + name;
    // Clears leftovers of an earlier run under the same name; a best score left in settings.json
    // could otherwise exceed the new ones. The folder itself is created later by play.
    std::filesystem::remove_all(dir);
    return dir;
}

// The player's matches of one tournament, checked against the stage it reached.
void expectAWholeTournament(const std::vector<json>& lines, const std::string& team) {
    // Must come before front() and back(), which are undefined on an empty vector. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()["event"], "draw");
    const json& end = lines.back();
    ASSERT_EQ(end["event"], "tournament_end");
    EXPECT_EQ(end["team"], team);
    std::vector<std::string> stages;
    for (const json& e : lines)
        if (e["event"] == "match" && e["mine"].get<bool>()) {
            EXPECT_TRUE(e["team1"] == team) << "the player's team is first in its own match: " << e.dump();
            stages.push_back(e["stage"]);
        }
    // Three group matches, then one a round until a defeat or the final.
    ASSERT_GE(stages.size(), 3u);
    const std::vector<std::string> order = {"Groups", "Groups", "Groups", "Round16", "Quarter", "Semi", "Final"};
    // Keeps order[i] in range below. A team beaten in the quarter-final, for example, has five
    // entries: three Groups, Round16 and Quarter.
    ASSERT_LE(stages.size(), order.size());
    for (std::size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(stages[i], order[i]);
    // The check runs one way only, since a team that loses the final has also played seven
    // matches.
    if (end["won"].get<bool>()) {
        EXPECT_EQ(stages.size(), 7u) << "a won tournament is won in the final";
    }
    EXPECT_GE(end["score"].get<long>(), 0);
}

}  // namespace

TEST(TournamentBotTest, APressedThroughTournamentEndsAtTheEndPopup) {
    const Played run = play(scratch("one"), {"--seed", "3", "--team", "Germany"});
    ASSERT_EQ(run.status, 0);
    expectAWholeTournament(run.lines, "Germany");
}

// Tournaments in a row start from the end popup's restart button, and the best score is kept in
// the settings for the next start of the game.
TEST(TournamentBotTest, TournamentsInARowEachFromTheRestartButton) {
    const std::string dir = scratch("row");
    const Played run = play(dir, {"--seed", "13", "--tournaments", "2"});
    ASSERT_EQ(run.status, 0);
    // Starts with one empty group, so the first draw fills it and each later draw opens a new one.
    std::vector<std::vector<json>> tournaments(1);
    long best = 0;
    for (const json& e : run.lines) {
        if (e["event"] == "draw" && !tournaments.back().empty()) tournaments.emplace_back();
        tournaments.back().push_back(e);
        if (e["event"] == "tournament_end") best = std::max(best, e["score"].get<long>());
    }
    ASSERT_EQ(tournaments.size(), 2u);
    // The team of the first tournament is expected in the second as well, so a restart must keep
    // the country.
    const std::string team = tournaments[0].back()["team"];
    for (const auto& t : tournaments) expectAWholeTournament(t, team);
    // Reads the file afresh after the run, so the score must have reached the disk.
    EXPECT_EQ(vx::SettingsStore(dir + "/settings.json").getInt("HIGHSCORE", 0), best);
}

TEST(TournamentBotTest, TeamAndTournamentCountOnTheCommandLine) {
    std::string error;
    auto o = parseCommandLine({"--autoplay", "--team", "almanya", "--tournaments", "20"}, error);
    ASSERT_TRUE(o) << error;
    // "almanya" is Turkish for Germany, so a country can be named in another language and still
    // give its index, 7.
    EXPECT_EQ(o->team, 7);
    EXPECT_EQ(o->tournaments, 20);
    EXPECT_EQ(o->seconds, kAutoplaySeconds * 20) << "a bound that grows with the tournaments";
    o = parseCommandLine({"--autoplay", "--team", "23", "--seconds", "5"}, error);
    ASSERT_TRUE(o);
    // A number is taken as the index itself; 23 is accepted and 24 refused below.
    EXPECT_EQ(o->team, 23);
    // An explicit --seconds replaces the bound worked out from the tournament count.
    EXPECT_EQ(o->seconds, 5.0f);
    EXPECT_EQ(parseCommandLine({}, error)->team, -1);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--team", "Atlantis"}, {"--team", "24"}, {"--team"}, {"--tournaments", "0"}, {"--tournaments", "101"}}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    // The same seed picks the same country.
    EXPECT_EQ(TournamentBot(5, -1, 1).team(), TournamentBot(5, -1, 1).team());
    // A given team wins over the seed's pick; -1 above leaves the choice to the seed.
    EXPECT_EQ(TournamentBot(5, 9, 1).team(), 9);
}
