#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/ScriptInput.h"
#include "app/TournamentBot.h"
#include "app/Trace.h"

struct Options;

namespace vx {
class Runtime;
}

// What --script, --autoplay and --trace ask of a run, headless or in the window: the timed input to
// play, the bot that plays the player's side (of a duel started on its own, or of whole tournaments
// from the menu), and where the shot events go. Where the script and a bot would both use the
// pointer, the script has it.
class ScriptedRun {
public:
    // Opens all three; false, with error saying what and where, for a malformed or unreadable
    // script or a trace that cannot be written.
    bool open(const Options& options, std::string& error);
    // Queues the script's and the bot's events for the frame that rt.tick(realSeconds) is about to
    // run, and lets the trace finish what waited for the last frame.
    void beforeTick(vx::Runtime& rt, float realSeconds);
    // The bot has played a stand-alone duel to its result, or its last tournament to the end popup:
    // nothing more will happen.
    bool over() const { return (_bot && _bot->finished()) || (_tournamentBot && _tournamentBot->finished()); }
    // False once the trace has lost a line; error then says what and where. A run stops and fails.
    bool healthy(std::string& error) const;

private:
    static constexpr double kScriptHorizon = 1.5;  // seconds: the bot starts no gesture this close to a script event

    std::optional<ScriptInput> _script;
    std::unique_ptr<AutoPlayer> _bot;               // a duel on its own
    std::unique_ptr<TournamentBot> _tournamentBot;  // tournaments from the menu
    std::unique_ptr<Trace> _trace;
};
