#include "app/ScriptedRun.h"

#include "app/CommandLine.h"

bool ScriptedRun::open(const Options& options, std::string& error) {
    if (!options.script.empty() && !(_script = ScriptInput::load(options.script, error))) {
        error = "script " + options.script + ": " + error;
        return false;
    }
    return options.trace.empty() || (_trace = Trace::open(options.trace, error));
}

void ScriptedRun::beforeTick(vx::Runtime& rt, float realSeconds) {
    if (_script) _script->beforeTick(rt, realSeconds);
}

bool ScriptedRun::healthy(std::string& error) const {
    if (!_trace || !_trace->failed()) return true;
    error = _trace->failure();
    return false;
}
