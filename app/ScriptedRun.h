#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ScriptInput.h"
#include "app/Trace.h"

struct Options;

namespace vx {
class Runtime;
}

// What --script and --trace ask of a run, headless or in the window: the timed input to play and
// where the shot events go.
class ScriptedRun {
public:
    // Opens both; false, with error saying what and where, for a malformed or unreadable script or a
    // trace that cannot be written.
    bool open(const Options& options, std::string& error);
    // Queues the script's events for the frame that rt.tick(realSeconds) is about to run.
    void beforeTick(vx::Runtime& rt, float realSeconds);
    // False once the trace has lost a line; error then says what and where. A run stops and fails.
    bool healthy(std::string& error) const;

private:
    std::optional<ScriptInput> _script;
    std::unique_ptr<Trace> _trace;
};
