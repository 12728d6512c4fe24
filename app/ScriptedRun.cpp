#include "app/ScriptedRun.h"

#include <algorithm>

#include "app/CommandLine.h"
#include "platform/core/Runtime.h"

bool ScriptedRun::open(const Options& options, std::string& error) {
    if (!options.script.empty() && !(_script = ScriptInput::load(options.script, error))) {
        error = "script " + options.script + ": " + error;
        return false;
    }
    // A duel started on its own ends at its result; from the menu the bot plays whole tournaments.
    if (options.autoplay && options.scene == "Game") _bot = std::make_unique<AutoPlayer>(options.seed);
    if (options.autoplay && options.scene != "Game")
        _tournamentBot = std::make_unique<TournamentBot>(options.seed, options.team, options.tournaments);
    return options.trace.empty() || (_trace = Trace::open(options.trace, error));
}

void ScriptedRun::beforeTick(vx::Runtime& rt, float realSeconds) {
    const vx::TimeState& t = rt.time();
    const double frameTime = t.time + std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
    const bool scriptActs = _script && (_script->holdsPointer() || _script->nextTime() <= frameTime + 1e-9);
    if (_bot && scriptActs) _bot->yieldPointer(rt.input());
    if (_tournamentBot && scriptActs) _tournamentBot->yieldPointer(rt.input());
    if (_script) _script->beforeTick(rt, realSeconds);
    const bool mayStart = !_script || _script->nextTime() > frameTime + kScriptHorizon;
    if (_bot && !scriptActs) _bot->beforeTick(rt, frameTime, mayStart);
    if (_tournamentBot && !scriptActs) _tournamentBot->beforeTick(rt, frameTime, mayStart);
    if (_trace) _trace->beforeFrame();
}

bool ScriptedRun::healthy(std::string& error) const {
    if (!_trace || !_trace->failed()) return true;
    error = _trace->failure();
    return false;
}
