/*
 * Turns the program's arguments into an Options value, or into one error text that tells the user
 * what to change. A single table describes each option: its name, the value it takes, its help and
 * a function that checks the value and stores it. The parser walks the arguments through that
 * table, then checks the options against each other and fills in what depends on several of them,
 * such as the scene and the run length. The help text is built from the same table, so a new entry
 * there is both parsed and listed.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "app/MatchLaunch.h"
#include "app/NumberText.h"
#include "app/SystemLanguage.h"
#include "content/Scenes.h"
#include "opponents/GoalKeeperLevel.h"
#include "tournament/MainManager.h"

namespace {

// Splits at the first 'x': "1280x720" gives "1280" and "720". The test for npos has to come first,
// since npos + 1 wraps to 0 and the height would then be read from the whole text. On failure w
// and h may already have been written, so the caller must drop them.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    return x != std::string::npos && parseWhole(s.substr(0, x), w) && parseWhole(s.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 16384 && h <= 16384;
}

// Flag::help is a bare pointer, and the table keeps this string's c_str(), so the string has to
// live, unchanged, as long as the table does.
const std::string kGkLevelHelp = "--scene Practice: the computer keeper's level, 0 (weakest) to " +
                                 std::to_string(GoalKeeperLevel::kTopComputerLevel);

// Uses the stream's default format, so a float shows at most six significant digits: the largest
// float reads 3.40282e+38. That suits messages, not values that must be read back exactly.
template <class T>
std::string numberText(T v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// One command-line option. Whether value is null decides if the parser takes the next argument as
// this option's value. apply returns false to refuse a value and may have changed Options by then,
// so a refusal must end the parse.
struct Flag {
    const char* name;
    const char* value;  // null for a switch
    const char* help;
    std::string accepted;  // what a bad value is told, e.g. "0 to 10"; empty for a switch
    std::function<bool(Options&, const std::string&)> apply;
    // What is wrong with a refused value beyond its not being accepted, e.g. "too large for a
    // number here"; empty when the accepted text says it all. May be unset.
    std::function<std::string(const std::string&)> why = {};
};

Flag toggle(const char* name, const char* help, bool Options::*field) {
    // The assignment yields true, which doubles as "accepted": a switch is never refused.
    return {name, nullptr, help, "", [field](Options& o, const std::string&) { return o.*field = true; }};
}

// A whole number from lo to hi, both included.
template <class T>
Flag intFlag(const char* name, const char* value, const char* help, T Options::*field, T lo, T hi) {
    // The range text and the check below use the same lo and hi, so the message can't drift from
    // the rule. T is deduced from field, lo and hi together, so all three must have the same type.
    return {name, value, help, numberText(lo) + " to " + numberText(hi),
            [field, lo, hi](Options& o, const std::string& v) {
                T n{};
                // n is stored only after it has passed, so a refused number leaves the field as it
                // was.
                if (!parseWhole(v, n) || n < lo || n > hi) return false;
                o.*field = n;
                return true;
            }};
}

// A finite number above lo (or at it, when loIncluded) and at most hi.
Flag floatFlag(const char* name, const char* value, const char* help, float Options::*field, float lo, bool loIncluded,
               float hi = std::numeric_limits<float>::max()) {
    // The default hi, the largest float, stands for "no upper limit" and is left out of the
    // message. So --seconds reads "a finite number of 0 or more", while --dt, with its limit of 1,
    // reads "above 0 to 1".
    const bool open = hi == std::numeric_limits<float>::max();
    std::string accepted =
        open ? std::string(loIncluded ? "a finite number of " : "a finite number above ") + numberText(lo) +
                   (loIncluded ? " or more" : "")
             : std::string(loIncluded ? "from " : "above ") + numberText(lo) + " to " + numberText(hi);
    return {name, value, help, accepted,
            [field, lo, loIncluded, hi](Options& o, const std::string& v) {
                float n = 0.0f;
                // The last test makes the lower end exclusive: --dt 0 is refused because n equals
                // lo, while --seconds 0 passes. A zero --dt would later be a divisor in
                // headlessFrames.
                if (!parseFinite(v, n) || n > hi || n < lo || (!loIncluded && n == lo)) return false;
                o.*field = n;
                return true;
            },
            // A number too large for a float (1e300) is a number all the same, not "not finite".
            [](const std::string& v) {
                double d = 0.0;
                float f = 0.0f;
                // Text that reads as a double but not as a float fails only because of its size.
                // For --seconds 1e300 the full error is "bad value '1e300' for --seconds: a finite
                // number of 0 or more (1e300 is too large: at most 3.40282e+38)".
                if (parseFinite(v, d) && !parseFinite(v, f))
                    return v + (std::fabs(d) > 1.0 ? " is too large: at most " : " is too close to 0: at least ") +
                           numberText(std::fabs(d) > 1.0 ? std::numeric_limits<float>::max()
                                                         : std::numeric_limits<float>::min());
                return std::string();
            }};
}

// The same flag, also noting that it was given.
Flag noted(Flag flag, bool Options::*given) {
    // The old function is copied into the new one before flag.apply is replaced; reaching it
    // through flag.apply instead would not find the original any more. The mark is set even when
    // inner refuses the value, which does no harm because the parse then fails.
    flag.apply = [inner = flag.apply, given](Options& o, const std::string& v) {
        o.*given = true;
        return inner(o, v);
    };
    return flag;
}

// Any text that is not empty, kept in field.
Flag textFlag(const char* name, const char* value, const char* help, std::string Options::*field) {
    return {name, value, help, "a text that is not empty", [field](Options& o, const std::string& v) {
                o.*field = v;
                // Empty text has to be refused because the checks in parseCommandLine read an
                // empty field as "option not given": with --replay "" accepted, the run would go
                // on as if there were no recording.
                return !v.empty();
            }};
}

// The table is built on the first call and never changes, so pointers to its entries stay valid.
// Its order is the order of the help text. It reads kGkLevelHelp while being built, so it must not
// be called before this file's globals are set up.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> f = {
        toggle("--help", "show this help and exit", &Options::help),
        toggle("--version", "print the version and exit", &Options::version),
        toggle("--headless", "run without a window or sound device", &Options::headless),
        textFlag("--scene", "NAME", "start in this scene; the tuning demos are ShootDemo, KeeperDemo and ShooterDemo",
                 &Options::scene),
        noted(floatFlag("--seconds", "S",
                        "headless: game seconds to run, as the trace counts them (default 10; with --autoplay until the "
                        "duel's result)",
                        &Options::seconds, 0.0f, true),
              &Options::secondsGiven),
        floatFlag("--dt", "S", "headless: seconds per frame (default 1/60); a frame runs at most 1/3 s of game time, 0.2 in a duel", &Options::dt, 0.0f, false, 1.0f),
        {"--seed", "N", "seed of all game randomness", "a whole number from 0 to 18446744073709551615",
         [](Options& o, const std::string& v) {
             o.seedGiven = true;
             return parseWhole(v, o.seed);
         }},
        {"--size", "WxH", "screen size in pixels (default 1280x720)", "WxH, each from 1 to 16384",
         [](Options& o, const std::string& v) {
             o.sizeGiven = true;
             return parseSize(v, o.width, o.height);
         }},
        toggle("--portrait", "phone-shaped 720x1280 screen (instead of --size)", &Options::portrait),
        textFlag("--screenshot", "FILE", "window: write a PNG of the window to FILE after --after game seconds (default 2) and quit",
                 &Options::screenshot),
        floatFlag("--after", "S", "window: game seconds before the screenshot, or before quitting", &Options::after, 0.0f,
                  true),
        textFlag("--data-dir", "DIR", "keep settings and logs in DIR", &Options::dataDir),
        textFlag("--script", "FILE", "play the timed pointer events in FILE", &Options::script),
        textFlag("--trace", "FILE", "write each shot event as a JSON line to FILE (- for stdout)", &Options::trace),
        {"--practice", "shoot|keep", "--scene Practice: start shooting or keeping goal (K switches)", "shoot or keep",
         [](Options& o, const std::string& v) {
             // Any other word also sets this to false, but the next line then refuses it.
             o.practiceKeeps = v == "keep";
             return v == "shoot" || v == "keep";
         }},
        intFlag("--gk-level", "N", kGkLevelHelp.c_str(), &Options::gkLevel, 0, GoalKeeperLevel::kTopComputerLevel),
        toggle("--autoplay", "a bot plays the player's side in --scene Game, or tournaments from the menu (a --script has the "
               "pointer first)", &Options::autoplay),
        textFlag("--record", "FILE", "write the run's input to FILE, to play it again with --replay", &Options::record),
        intFlag("--fuzz", "N",
                "Game: N duels, 1 to 1000, with random input, checking the game's rules every frame (status 1 "
                "on a broken one)",
                &Options::fuzz, 1, 1000),
        textFlag("--replay", "FILE", "play a recording again; its header sets the seed, size, dt, scene, seconds, duel, practice and "
                 "language",
                 &Options::replay),
        {"--match", "TEAM-TEAM", "Game: the duel's teams, yours first, by name or table index (Poland-Spain, 12-18)",
         "two different teams, each an English or Turkish name or an index from 0 to 23, joined by '-'",
         [](Options& o, const std::string& v) { return parseMatchTeams(v, o.matchTeam1, o.matchTeam2); }},
        {"--stage", "STAGE", "Game: the tournament stage of the duel: Groups (default), Round16, Quarter, Semi or Final",
         "Groups, Round16, Quarter, Semi or Final",
         [](Options& o, const std::string& v) {
             // The stage is kept as text and parseStage only checks it here. That the text is not
             // empty later tells parseCommandLine that a duel was asked for.
             o.stage = v;
             return parseStage(v).has_value();
         }},
        {"--team", "NAME",
         "menu --autoplay: the country the bot picks, by name or table index (default: from the seed)",
         "an English or Turkish team name or an index from 0 to 23",
         [](Options& o, const std::string& v) { return (o.team = teamIndexOf(v)) >= 0; }},
        intFlag("--tournaments", "N",
                "menu --autoplay: tournaments to play, 1 to 100, each from the end popup's restart (default 1)",
                &Options::tournaments, 1, kMaxTournaments),
        {"--lang", "NAME", "play as on a device in this language (English, Turkish, Japanese, German..., or a locale code "
         "such as tr)",
         "a device language (" + languageNamesText() + ") or a locale code such as tr or pt_BR",
         [](Options& o, const std::string& v) { return !(o.language = languageNamed(v)).empty(); }},
        intFlag("--longest-frames", "N",
                "window: at the end print the N longest frames and each scene's GPU load (draw calls, triangles, "
                "state changes, texture memory)",
                &Options::longestFrames, 1, 1000),
        toggle("--verbose", "show every log line", &Options::verbose),
        toggle("--quiet", "headless: no summary line (result, score, game time) at the end", &Options::quiet),
    };
    return f;
}

}  // namespace

std::int64_t headlessFrames(const Options& options) {
    // Rounds up so that a last, partial frame still runs. The small subtraction absorbs float
    // rounding in short runs: 7 s at 0.7 comes out as about 10.0000002 frames and must give 10,
    // not 11.
    const double frames = std::ceil(static_cast<double>(options.seconds) / options.dt - 1e-6);
    // Compared as a double before the cast, because casting a value that doesn't fit an int64 is
    // undefined. The negated form also catches NaN, for which every comparison is false. One more
    // than the limit means "too many" to the caller.
    if (!(frames <= static_cast<double>(kMaxHeadlessFrames))) return kMaxHeadlessFrames + 1;
    return frames < 0 ? 0 : static_cast<std::int64_t>(frames);
}

namespace {

// Scenes where the bot has something to play: a duel, or the menu's tournaments (the first scenes
// lead into the menu).
bool autoplayPlays(const std::string& scene) {
    // An empty name means that no scene was chosen. The parser asks only after --match, --stage
    // and --fuzz have had their chance to fill in the duel scene.
    return scene.empty() || scene == MainManager::kGameScene || scene == MainManager::kMenuScene || scene == content::kLogoScene || scene == content::kLoadingScene;
}

// The flags a recording's header sets for its replay (Recording::applyHeader).
constexpr const char* kReplaySets[] = {"--seed",  "--size",  "--portrait", "--dt",       "--scene", "--seconds",
                                       "--match", "--stage", "--practice", "--gk-level", "--lang"};

}  // namespace

// args must not contain the program's name, as the first entry is already read as an option. On
// failure the result is empty and error is set; on success error is left alone. The steps after
// the loop depend on their order: scene and length defaults are filled in before the checks that
// read them. --help is just another switch here, so a mistake elsewhere on the line still fails
// the parse.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Flag* flag = nullptr;
        for (const Flag& f : flags())
            if (a == f.name) flag = &f;
        // Names must match in full, so the form "--seconds=5" ends up here as unknown.
        if (!flag) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        // insert reports false in second when the name is already in the set.
        if (!given.insert(flag->name).second) {
            error = std::string(flag->name) + " is given twice: give it once";
            return std::nullopt;
        }
        std::string value;
        if (flag->value) {
            if (i + 1 >= args.size()) {
                error = std::string(flag->name) + " needs a value " + flag->value + " (" + flag->accepted + ")";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like: "--script --trace" makes "--trace"
            // the script's file name. Advancing i keeps the loop from reading the value as an
            // option.
            value = args[++i];
        }
        if (!flag->apply(o, value)) {
            error = "bad value '" + value + "' for " + flag->name + ": " + flag->accepted;
            // why may be unset, and calling an empty std::function throws, hence the test before
            // the call.
            if (const std::string why = flag->why ? flag->why(value) : ""; !why.empty()) error += " (" + why + ")";
            return std::nullopt;
        }
    }
    // Tells whether an option was typed, which the fields of Options can't show when they hold
    // defaults. The name must be spelled as in the table: a misspelt one is simply never found.
    const auto has = [&given](const char* name) { return given.count(name) != 0; };
    if (has("--portrait") && has("--size")) {
        error = "--portrait is the size 720x1280: give --portrait or --size, not both";
        return std::nullopt;
    }
    if (!o.replay.empty())
        for (const char* set : kReplaySets)
            if (has(set)) {
                error = std::string(set) + " is set by the recording under --replay, so that it plays as recorded: "
                        "leave it out";
                return std::nullopt;
            }
    if (o.portrait && !o.sizeGiven) {
        o.width = 720;
        o.height = 1280;
    }
    if (!o.replay.empty() && (o.autoplay || !o.script.empty() || o.fuzz > 0)) {
        error = "--replay plays the recorded input only: leave out --autoplay, --script and --fuzz";
        return std::nullopt;
    }
    if (o.fuzz > 0) {
        if (o.autoplay || !o.script.empty()) {
            error = "--fuzz plays its own input: leave out --autoplay and --script";
            return std::nullopt;
        }
        // Filled in before the check below, so --fuzz alone passes while another scene is refused.
        if (o.scene.empty()) o.scene = MainManager::kGameScene;
        if (o.scene != MainManager::kGameScene) {
            error = "--fuzz plays duels: use it with --scene Game or without --scene";
            return std::nullopt;
        }
        // The default length grows with the number of duels; a typed --seconds stands as it is.
        if (!o.secondsGiven) o.seconds = kFuzzSecondsPerDuel * static_cast<float>(o.fuzz);
    }
    // Team indices start at 0, so a negative one means that no teams were given. --fuzz may be
    // combined with these options, as it has already chosen the same scene.
    const bool duelAsked = o.matchTeam1 >= 0 || !o.stage.empty();
    if (duelAsked && o.scene.empty()) o.scene = MainManager::kGameScene;
    if (duelAsked && o.scene != MainManager::kGameScene) {
        error = "--match and --stage set up a duel: use them with --scene Game";
        return std::nullopt;
    }
    // Flags that would do nothing where the run goes are refused, saying where they do something.
    for (const char* practice : {"--gk-level", "--practice"})
        if (has(practice) && o.scene != "Practice") {
            error = std::string(practice) + " sets up the Practice scene: use it with --scene Practice";
            return std::nullopt;
        }
    if (o.autoplay && !autoplayPlays(o.scene)) {
        error = "--autoplay plays a duel (--scene Game) or tournaments from the menu (no --scene, or --scene Menu), "
                "not --scene " + o.scene;
        return std::nullopt;
    }
    // The scene may be the duel's without --scene having been typed: --autoplay --match
    // Poland-Spain --team Spain is refused here because --match has set it.
    for (const char* menuBot : {"--team", "--tournaments"})
        if (has(menuBot) && (!o.autoplay || o.scene == MainManager::kGameScene)) {
            error = std::string(menuBot) + " is for the bot's tournaments: use it with --autoplay, without --scene Game";
            return std::nullopt;
        }
    // A bot's duel lasts minutes of game time; its result ends the run sooner.
    if (o.autoplay && !o.secondsGiven) o.seconds = kAutoplaySeconds * static_cast<float>(o.tournaments);
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs the window; leave out --headless (or run under xvfb-run)";
        return std::nullopt;
    }
    if (o.quiet && !o.headless) {
        error = "--quiet leaves out a headless run's summary: use it with --headless";
        return std::nullopt;
    }
    // Asks whether the option was typed, not what o.after holds, so a headless run without --after
    // is not refused for the field's default.
    if (has("--after") && o.headless) {
        error = "--after is for the window; a headless run lasts --seconds";
        return std::nullopt;
    }
    if (has("--longest-frames") && o.headless) {
        error = "--longest-frames times the window's frames; leave out --headless (or run under xvfb-run)";
        return std::nullopt;
    }
    // The frame count is a whole number of frames; a run longer than this is a typo, not a test.
    if (headlessFrames(o) > kMaxHeadlessFrames) {
        // This check comes last because --fuzz and --autoplay may have multiplied the run length
        // above. The seconds shown can therefore be a computed length that the user never typed.
        error = "--seconds " + numberText(o.seconds) + " at --dt " + numberText(o.dt) +
                " is more frames than a headless run may have: at most " + numberText(kMaxHeadlessFrames) +
                " frames (--seconds / --dt)";
        return std::nullopt;
    }
    return o;
}

std::string usageText() {
    std::string s = "usage: valdorix [options]\n\noptions:\n";
    const auto leftOf = [](const Flag& f) {
        return std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
    };
    std::size_t column = 0;
    // A first pass finds the widest left part, so that the second can line up the help texts. The
    // widest is "  --practice shoot|keep" with 23 characters; each left part is padded to 24 and
    // one more space follows, so help starts after 25.
    for (const Flag& f : flags()) column = std::max(column, leftOf(f).size());
    for (const Flag& f : flags()) {
        std::string left = leftOf(f);
        left.resize(column + 1, ' ');
        s += left + " " + f.help + "\n";
    }
    return s;
}

// Ends in a newline, as usageText does, so either can be printed as it is.
std::string versionText() { return std::string("valdorix ") + VX_VERSION + "\n"; }
