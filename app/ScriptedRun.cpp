#include "app/ScriptedRun.h"

#include <algorithm>
#include <iostream>

#include "app/CommandLine.h"
#include "app/CrashReport.h"
#include "app/OutputPaths.h"
#include "app/SystemLanguage.h"
#include "content/Scenes.h"
#include "platform/core/Runtime.h"
#include "tournament/MainManager.h"

ScriptedRun::~ScriptedRun() {
    if (_recording.recording()) CrashReport::setRecording("");
    // What a soak run adds up; a run that never began (no display) checked nothing.
    if (_fuzz && _fuzz->broken().empty() && _frames > 0) std::cout << _fuzz->summary() << std::endl;
}

bool ScriptedRun::open(const Options& options, std::string& error) {
    // Before anything is opened for writing, which would empty the file.
    if (const std::string clash = outputClash(options); !clash.empty()) {
        error = clash;
        return false;
    }
    if (!options.script.empty() && !(_script = ScriptInput::load(options.script, error))) {
        error = "script " + options.script + ": " + error;
        return false;
    }
    if (!options.replay.empty()) {
        std::string text;
        Recording::Header header;
        if (!ScriptInput::read(options.replay, text, error, "recording") || !Recording::readHeader(text, header, error) ||
            !(_script = ScriptInput::parse(text, error)) || !_script->playAsRecorded(error)) {
            error = "recording " + options.replay + ": " + error;
            return false;
        }
        _replayFrames = header.frames;
    }
    // A duel started on its own ends at its result; from the menu the bot plays whole tournaments.
    if (options.autoplay && options.scene == MainManager::kGameScene) _bot = std::make_unique<AutoPlayer>(options.seed);
    if (options.autoplay && options.scene != MainManager::kGameScene)
        _tournamentBot = std::make_unique<TournamentBot>(options.seed, options.team, options.tournaments);
    if (options.fuzz > 0) _fuzz = std::make_unique<FuzzRun>(options);
    _setup = std::make_unique<Options>(options);
    if (_setup->scene.empty()) _setup->scene = content::firstScene();
    if (_setup->language.empty()) _setup->language = systemLanguage();
    if (!options.record.empty()) {
        // Opened now, so that a path that cannot be written is told before the game starts; the
        // header, which needs the screen, is written at the first frame.
        if (!_recording.start(options.record, Recording::headerOf(*_setup, options.width, options.height), error))
            return false;
        _recordPath = options.record;
        CrashReport::setRecording(_recordPath);
    }
    return options.trace.empty() || (_trace = Trace::open(options.trace, error));
}

std::string ScriptedRun::toggleRecording(const std::string& path) {
    if (_recording.recording()) {
        const std::string was = _recording.path();
        _recording.stop();
        CrashReport::setRecording("");
        return "Recording saved to " + was;
    }
    std::string error;
    // _watching and _header are set at the first frame, and only in a run that keeps its input;
    // without them start() is not called and error stays empty.
    if (!_watching || !_recording.start(path, _header, error))
        return "Recording not started: " + (error.empty() ? std::string("the run keeps no input") : error);
    CrashReport::setRecording(path);
    return "Recording to " + path;
}

void ScriptedRun::beforeTick(vx::Runtime& rt, float realSeconds) {
    const vx::TimeState& t = rt.time();
    // The game time reckoned for this frame, a long real step being cut to the maximum: from 2.0,
    // with a step of 0.5 s, a maximum of 0.1 and a scale of 0.5, it is 2.05.
    const double frameTime = t.time + std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
    if (_frames == 0 && (_keep || _recording.recording())) {
        _recording.watch(rt.input());
        _watching = true;
        _header = Recording::headerOf(*_setup, rt.screenWidth(), rt.screenHeight());
        // Now with the screen as it is: the header is rewritten with nothing after it yet.
        if (_recording.recording() && !_recording.start(_recordPath, _header, _failure)) _recordPath.clear();
    }
    // The tiny allowance keeps an event due at this very frame from being missed through rounding.
    const bool scriptActs = _script && (_script->holdsPointer() || _script->nextTime() <= frameTime + 1e-9);
    if (_bot && scriptActs) _bot->yieldPointer(rt.input());
    if (_tournamentBot && scriptActs) _tournamentBot->yieldPointer(rt.input());
    if (_script) _script->beforeTick(rt, realSeconds);
    // Asked again once the script has had its turn. With its next event at 10.0, a gesture may
    // start at 8.4 (8.4 + 1.5 = 9.9) but not at 8.6 (10.1).
    const bool mayStart = !_script || _script->nextTime() > frameTime + kScriptHorizon;
    if (_bot && !scriptActs) _bot->beforeTick(rt, frameTime, mayStart);
    if (_tournamentBot && !scriptActs) _tournamentBot->beforeTick(rt, frameTime, mayStart);
    if (_fuzz) _fuzz->beforeTick(rt, frameTime);
    if (_watching) _recording.frame(frameTime);
    ++_frames;
    if (_trace) _trace->beforeFrame();
}

bool ScriptedRun::healthy(std::string& error) const {
    // The first failure found is the one told: the first-frame recording, then fuzzing, then the
    // recording, then the trace.
    if (!_failure.empty() || (_fuzz && !_fuzz->broken().empty())) {
        error = _failure.empty() ? _fuzz->broken() : _failure;
        return false;
    }
    if (_recording.healthy(error)) {
        if (!_trace || !_trace->failed()) return true;
        error = _trace->failure();
    }
    return false;
}
