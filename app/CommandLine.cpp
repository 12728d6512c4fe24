#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

#include "app/MatchLaunch.h"

namespace {

bool parseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

template <class T>
bool parseInt(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    return x != std::string::npos && parseInt(s.substr(0, x), w) && parseInt(s.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 16384 && h <= 16384;
}

struct Flag {
    const char* name;
    const char* value;  // null for a switch
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
};

const std::vector<Flag>& flags() {
    static const std::vector<Flag> f = {
        {"--help", nullptr, "show this help and exit", [](Options& o, const std::string&) { return o.help = true; }},
        {"--headless", nullptr, "run without a window or sound device",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--scene", "NAME", "start in this scene", [](Options& o, const std::string& v) {
             o.scene = v;
             return !v.empty();
         }},
        {"--seconds", "S", "headless: game seconds to run (default 10; with --autoplay until the duel's result)",
         [](Options& o, const std::string& v) {
             o.secondsGiven = true;
             return parseFloat(v, o.seconds) && o.seconds >= 0;
         }},
        {"--dt", "S", "headless: seconds per frame (default 1/60)",
         [](Options& o, const std::string& v) { return parseFloat(v, o.dt) && o.dt > 0 && o.dt <= 1; }},
        {"--seed", "N", "seed of all game randomness", [](Options& o, const std::string& v) {
             o.seedGiven = true;
             return parseInt(v, o.seed);
         }},
        {"--size", "WxH", "screen size in pixels (default 1280x720)", [](Options& o, const std::string& v) {
             o.sizeGiven = true;
             return parseSize(v, o.width, o.height);
         }},
        {"--portrait", nullptr, "phone-shaped 720x1280 screen",
         [](Options& o, const std::string&) { return o.portrait = true; }},
        {"--screenshot", "FILE", "write a PNG of the window to FILE after --after seconds (default 2) and quit",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--after", "S", "game seconds before the screenshot, or before quitting",
         [](Options& o, const std::string& v) { return parseFloat(v, o.after) && o.after >= 0; }},
        {"--data-dir", "DIR", "keep settings and logs in DIR", [](Options& o, const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--script", "FILE", "play the timed pointer events in FILE", [](Options& o, const std::string& v) {
             o.script = v;
             return !v.empty();
         }},
        {"--trace", "FILE", "write each shot event as a JSON line to FILE (- for stdout)",
         [](Options& o, const std::string& v) {
             o.trace = v;
             return !v.empty();
         }},
        {"--practice", "shoot|keep", "Practice: start shooting or keeping goal (K switches)",
         [](Options& o, const std::string& v) {
             o.practiceKeeps = v == "keep";
             return v == "shoot" || v == "keep";
         }},
        {"--gk-level", "N", "Practice: the computer keeper's level, 0 (weakest) to 12",
         [](Options& o, const std::string& v) { return parseInt(v, o.gkLevel) && o.gkLevel >= 0 && o.gkLevel <= 12; }},
        {"--autoplay", nullptr, "a bot plays the player's side (a --script has the pointer first)",
         [](Options& o, const std::string&) { return o.autoplay = true; }},
        {"--match", "TEAM-TEAM", "Game: the duel's teams, yours first, by name or table index (Poland-Spain, 12-18)",
         [](Options& o, const std::string& v) { return parseMatchTeams(v, o.matchTeam1, o.matchTeam2); }},
        {"--stage", "STAGE", "Game: Groups, Round16, Quarter, Semi or Final (default Groups)",
         [](Options& o, const std::string& v) {
             o.stage = v;
             return parseStage(v).has_value();
         }},
        {"--verbose", nullptr, "show every log line", [](Options& o, const std::string&) { return o.verbose = true; }},
    };
    return f;
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const Flag* flag = nullptr;
        for (const Flag& f : flags())
            if (a == f.name) flag = &f;
        if (!flag) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        std::string value;
        if (flag->value) {
            if (i + 1 >= args.size()) {
                error = std::string(flag->name) + " needs a value " + flag->value;
                return std::nullopt;
            }
            value = args[++i];
        }
        if (!flag->apply(o, value)) {
            error = "bad value '" + value + "' for " + flag->name;
            return std::nullopt;
        }
    }
    if (o.portrait && !o.sizeGiven) {
        o.width = 720;
        o.height = 1280;
    }
    const bool duelAsked = o.matchTeam1 >= 0 || !o.stage.empty();
    if (duelAsked && o.scene.empty()) o.scene = "Game";
    if (duelAsked && o.scene != "Game") {
        error = "--match and --stage set up a duel: use them with --scene Game";
        return std::nullopt;
    }
    // A bot's duel lasts minutes of game time; its result ends the run sooner.
    if (o.autoplay && !o.secondsGiven) o.seconds = kAutoplaySeconds;
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs the window; leave out --headless (or run under xvfb-run)";
        return std::nullopt;
    }
    return o;
}

std::string usageText() {
    std::string s = "usage: valdorix [options]\n\noptions:\n";
    for (const Flag& f : flags()) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        if (left.size() < 22) left.resize(22, ' ');
        s += left + " " + f.help + "\n";
    }
    return s;
}
