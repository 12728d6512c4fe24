#include "app/ScriptedRun.h"

#include <algorithm>

#include "app/CommandLine.h"
#include "platform/core/Runtime.h"

bool ScriptedRun::open(const Options& options, std::string& error) {
    if (!options.script.empty() && !(_script = ScriptInput::load(options.script, error))) {
        error = "script " + options.script + ": " + error;
        return false;
    }
    if (options.autoplay) {
        _bot = std::make_unique<AutoPlayer>(options.seed);
        // A duel started on its own ends at its result; one reached through the menu goes back there.
        _bot->setPressNextAtEnd(options.scene != "Game");
    }
    return options.trace.empty() || (_trace = Trace::open(options.trace, error));
}

void ScriptedRun::beforeTick(vx::Runtime& rt, float realSeconds) {
    const vx::TimeState& t = rt.time();
    const double frameTime = t.time + std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
    const bool scriptActs = _script && (_script->holdsPointer() || _script->nextTime() <= frameTime + 1e-9);
    if (_bot && scriptActs) _bot->yieldPointer(rt.input());
    if (_script) _script->beforeTick(rt, realSeconds);
    if (_bot && !scriptActs)
        _bot->beforeTick(rt, frameTime, !_script || _script->nextTime() > frameTime + kScriptHorizon);
}

bool ScriptedRun::healthy(std::string& error) const {
    if (!_trace || !_trace->failed()) return true;
    error = _trace->failure();
    return false;
}
