#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Game seconds a headless --autoplay run may last when --seconds is not given, for a duel or for each
// tournament of a menu run: a bound only, since the run ends when the duel's result or the last
// tournament's end popup shows.
inline constexpr float kAutoplaySeconds = 3600.0f;
// The most tournaments one --autoplay run plays (its bound stays under the longest headless run).
inline constexpr int kMaxTournaments = 100;

// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool verbose = false;
    bool quiet = false;          // headless: no summary line at the end
    bool portrait = false;
    std::string screenshot;      // desktop: a PNG of the window written after `after` seconds, then quit
    float after = -1.0f;         // desktop: game seconds before the screenshot, or before quitting; < 0: none
    std::string scene;           // empty: the game's first scene
    float seconds = 10.0f;       // headless: game seconds to run
    bool secondsGiven = false;
    float dt = 1.0f / 60.0f;     // headless: seconds per frame
    std::uint64_t seed = 1;
    bool seedGiven = false;
    int width = 1280, height = 720;
    bool sizeGiven = false;
    std::string dataDir;         // empty: the user's data folder
    std::string script;          // timed pointer events to play; empty: none
    std::string trace;           // where shot events are written, "-" for standard output; empty: nowhere
    bool practiceKeeps = false;  // Practice starts with the player in goal
    int gkLevel = -1;            // Practice: the computer keeper's level, 0 to its top level; -1: the scene's own
    bool autoplay = false;       // the bot plays the player's side
    std::string record;          // where the run's input is written down to play again; empty: nowhere
    std::string replay;          // a recording to play again, whose header sets up the run; empty: none
    int fuzz = 0;                // duels played with random input and every rule checked; 0: none
    int matchTeam1 = -1;         // --match: the player's team, table index 0..23; -1: chosen from the seed
    int matchTeam2 = -1;         // --match: the opponent
    std::string stage;           // --stage: the tournament state of the duel; empty: Groups
    std::string language;        // the device language name ("Turkish"...); empty: from the locale
    int team = -1;               // --team: the menu bot's country, table index 0..23; -1: chosen from the seed
    int tournaments = 1;         // --tournaments: how many the menu bot plays
    int longestFrames = 0;       // window: the longest frames and each scene's GPU load printed at the end; 0: none
};

// Game seconds a --fuzz run may last for each of its duels when --seconds is not given: a bound only.
inline constexpr float kFuzzSecondsPerDuel = 1000.0f;

// The longest headless run, in frames: longer is refused as a bad --seconds or --dt.
inline constexpr std::int64_t kMaxHeadlessFrames = 100'000'000;

// Frames a headless run of options.seconds at options.dt takes; above kMaxHeadlessFrames (by one)
// when the run is too long to count.
std::int64_t headlessFrames(const Options& options);

// Parses argv. On a bad flag or value, returns nothing and sets error to what was wrong.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();
// "valdorix 0.1" and a new line.
std::string versionText();
