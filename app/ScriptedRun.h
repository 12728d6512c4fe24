#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/FuzzRun.h"
#include "app/Recording.h"
#include "app/ScriptInput.h"
#include "app/TournamentBot.h"
#include "app/Trace.h"

struct Options;

namespace vx {
class Runtime;
}

// What --script, --autoplay, --trace, --record and --replay ask of a run, headless or in the window:
// the timed input to play, the bot that plays the player's side (of a duel started on its own, or of
// whole tournaments from the menu), where the shot events go and where the run's input is written
// down. Where the script and a bot would both use the pointer, the script has it. A replay plays its
// recording as the script, with no bot.
class ScriptedRun {
public:
    ~ScriptedRun();
    // Opens them all; false, with error saying what and where, for a malformed or unreadable script
    // or recording, a trace or recording that cannot be written, or an output that is one of the
    // inputs or another output (outputClash). A replay's options are those its
    // header gave (Recording::applyHeader).
    bool open(const Options& options, std::string& error);
    // Keeps every input event from the first frame on, so that a recording started later still plays
    // from the start; a --record run keeps them anyway.
    void keepInput() { _keep = true; }
    // Starts (when none is being written) or stops writing the run's recording to path; what it did,
    // for the log, or the error.
    std::string toggleRecording(const std::string& path);
    // Queues the script's and the bot's events for the frame that rt.tick(realSeconds) is about to
    // run, and lets the trace finish what waited for the last frame.
    void beforeTick(vx::Runtime& rt, float realSeconds);
    // The bot has played a stand-alone duel to its result, or its last tournament to the end popup,
    // or a fuzzed run its duels: nothing more will happen. A replay has played as many frames as its
    // recording did.
    bool over() const {
        return (_bot && _bot->finished()) || (_tournamentBot && _tournamentBot->finished()) ||
               (_fuzz && _fuzz->over()) || (_replayFrames >= 0 && _frames >= _replayFrames);
    }
    // False once the trace or the recording has lost a line, or a fuzzed run has broken a rule; error
    // then says what and where. A run stops and fails.
    bool healthy(std::string& error) const;

private:
    static constexpr double kScriptHorizon = 1.5;  // seconds: the bot starts no gesture this close to a script event

    std::optional<ScriptInput> _script;
    std::unique_ptr<AutoPlayer> _bot;               // a duel on its own
    std::unique_ptr<TournamentBot> _tournamentBot;  // tournaments from the menu
    std::unique_ptr<Trace> _trace;
    std::unique_ptr<FuzzRun> _fuzz;
    std::unique_ptr<Options> _setup;  // how the run was started, for a recording's header
    std::string _recordPath;          // --record: the file to write from the first frame on
    Recording _recording;
    Recording::Header _header;  // taken at the first frame
    std::string _failure;       // the --record file could not be written at the first frame
    bool _keep = false;
    bool _watching = false;
    std::int64_t _frames = 0;         // frames begun
    std::int64_t _replayFrames = -1;  // a replay stops after this many; -1: not a replay, or one cut short
};
