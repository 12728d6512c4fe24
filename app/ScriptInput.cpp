/*
 * Turns a text script of timed pointer and key events into calls on the input state, frame by
 * frame. parse() checks each line, makes a Step of it and sorts the steps by time; feed() then
 * walks them with _next, which only moves forward, so a script plays once. Normal play gives the
 * press, the last move and the release separate frames; after playAsRecorded() the due steps go in
 * together instead. beforeTick() must run before the frame's tick, as feed() queues for the frame
 * to come.
 */
#include "app/ScriptInput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "app/NumberText.h"
#include "platform/core/Runtime.h"

namespace {

struct KeyName {
    const char* name;
    vx::Key key;
};
// Read both ways: parse() looks up a name to get its key, keyName() a key to get its name, so each
// name and key stands here once. A key absent here cannot be scripted and is shown as "?".
constexpr KeyName kKeys[] = {
    {"left", vx::Key::Left},
    {"right", vx::Key::Right},
    {"up", vx::Key::Up},
    {"down", vx::Key::Down},
    {"a", vx::Key::A},
    {"d", vx::Key::D},
    {"w", vx::Key::W},
    {"s", vx::Key::S},
    {"space", vx::Key::Space},
    {"enter", vx::Key::Enter},
    {"escape", vx::Key::Escape},
    {"tab", vx::Key::Tab},
    {"backspace", vx::Key::Backspace},
    {"k", vx::Key::K},
    {"p", vx::Key::P},
    {"r", vx::Key::R},
    {"m", vx::Key::M},
    {"f1", vx::Key::F1},
    {"f11", vx::Key::F11},
    {"f12", vx::Key::F12},
};

std::string keyNames() {
    std::string names;
    for (const KeyName& k : kKeys) {
        if (!names.empty()) names += ' ';
        names += k.name;
    }
    return names;
}

}  // namespace

std::string ScriptInput::shown(std::string_view word) {
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (std::size_t i = 0; i < word.size() && i < kLongest; ++i) {
        // Unsigned, so that a byte such as 0xe9 prints as \xe9; a negative char would widen to
        // ffffffe9 and be cut off by the five-byte buffer.
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (word.size() > kLongest) out += "...";
    return out;
}

const char* ScriptInput::keyName(vx::Key key) {
    for (const KeyName& k : kKeys)
        if (k.key == key) return k.name;
    return "?";
}

// The first bad line ends the parse with its number in error; the steps read before it are dropped
// with the local script. A text with no events gives an empty script, not an error.
std::optional<ScriptInput> ScriptInput::parse(std::string_view text, std::string& error) {
    ScriptInput script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        // Times are read as doubles: a recording writes the game time of a frame to the last digit,
        // and the event must come back in that very frame.
        double t = 0.0;
        if (!parseFinite(w[0], t) || t < 0.0) return fail("'" + ScriptInput::shown(w[0]) + "' is not a time in seconds (0 or more)");
        if (w.size() < 2) return fail("a time needs an event after it");
        Step step;
        step.t = t;
        const std::string& verb = w[1];
        // Reads the coordinates w[2 .. 2 + n) into out.
        const auto numbers = [&](std::size_t n, float* out) {
            if (w.size() != 2 + n) return false;
            for (std::size_t i = 0; i < n; ++i)
                if (!parseFinite(w[2 + i], out[i])) return false;
            return true;
        };
        // A line with words beyond what its event takes says which word is extra, not what is needed.
        const std::size_t takes = verb == "down" || verb == "move" || verb == "tap" || verb == "up" ? 4
                                  : verb == "swipe"                                                 ? 7
                                  : verb == "key"                                                   ? 4
                                                                                                    : w.size();
        // An unknown verb takes w.size() words, so it passes here and gets its own error below.
        // For "1.5 tap 5 6 7", w holds 5 words against 4, and w[4], the 7, is named.
        if (w.size() > takes)
            return fail("'" + ScriptInput::shown(w[takes]) + "' is an extra word: '" + verb + "' takes " +
                        (verb == "swipe" ? "X0 Y0 X1 Y1 D"
                         : verb == "key" ? "NAME down|up"
                                         : "X Y") +
                        " only");
        float v[5] = {};
        if (verb == "down" || verb == "move" || verb == "tap") {
            if (!numbers(2, v)) return fail("'" + verb + "' needs X Y in pixels");
            step.verb = verb == "down" ? Verb::Down : verb == "move" ? Verb::Move : Verb::Tap;
            step.from = {v[0], v[1]};
        } else if (verb == "up") {
            // Two words release where the finger is, four at a given place; one coordinate alone,
            // three words, is refused.
            if (w.size() != 2 && !numbers(2, v)) return fail("'up' takes nothing after it, or X Y in pixels");
            step.verb = Verb::Up;
            step.at = w.size() == 4;
            step.from = {v[0], v[1]};
        } else if (verb == "swipe") {
            // A zero duration must not get through: feed() divides by it.
            if (!numbers(5, v) || v[4] <= 0.0f) return fail("'swipe' needs X0 Y0 X1 Y1 and a duration above 0");
            step.verb = Verb::Swipe;
            step.from = {v[0], v[1]};
            step.to = {v[2], v[3]};
            step.duration = v[4];
        } else if (verb == "key") {
            if (w.size() != 4) return fail("'key' needs a key name and down or up: the keys are " + keyNames());
            const KeyName* found = nullptr;
            for (const KeyName& k : kKeys)
                if (w[2] == k.name) found = &k;
            if (!found) return fail("unknown key '" + ScriptInput::shown(w[2]) + "': the keys are " + keyNames());
            if (w[3] != "down" && w[3] != "up")
                return fail("'" + ScriptInput::shown(w[3]) + "' after 'key " + w[2] + "': down or up");
            step.verb = Verb::Key;
            step.key = found->key;
            step.keyDown = w[3] == "down";
        } else {
            return fail("unknown event '" + ScriptInput::shown(verb) + "'");
        }
        script._steps.push_back(step);
    }
    // Stable, so that events with one time keep their file order: a down and an up both at 1.5
    // must not swap.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.t < b.t; });
    return script;
}

bool ScriptInput::read(const std::string& path, std::string& text, std::string& error, const char* kind) {
    // A folder opens like a file on Linux and reads as nothing: it would play an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "'" + path + "' is a folder, not a " + kind + " file";
        return false;
    }
    // Cleared so that a stale value is not reported; if the stream fails without setting errno,
    // EIO stands in.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "': " + std::strerror(errno ? errno : EIO);
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) {
        error = "cannot read '" + path + "': " + std::strerror(errno ? errno : EIO);
        return false;
    }
    text = all.str();
    return true;
}

std::optional<ScriptInput> ScriptInput::load(const std::string& path, std::string& error) {
    std::string text;
    if (!read(path, text, error)) return std::nullopt;
    return parse(text, error);
}

void ScriptInput::feed(vx::InputState& input, double frameTime) {
    if (_asRecorded) {
        // The 1e-9 absorbs rounding in the frame time: an event at 0.5 still plays in a frame at
        // 0.4999999999.
        for (; _next < _steps.size() && _steps[_next].t <= frameTime + 1e-9; ++_next) {
            const Step& s = _steps[_next];
            switch (s.verb) {
                case Verb::Down:
                    input.pointerDown(s.from);
                    break;
                case Verb::Move:
                    input.pointerMove(s.from);
                    break;
                case Verb::Up:
                    // An up written without a place is released where the last down or move left
                    // the finger.
                    input.pointerUp(s.at ? s.from : _pointer);
                    break;
                case Verb::Key:
                    s.keyDown ? input.keyDown(s.key) : input.keyUp(s.key);
                    break;
                case Verb::Tap:
                case Verb::Swipe:
                    break;  // refused by playAsRecorded
            }
            if (s.verb != Verb::Key && s.verb != Verb::Up) _pointer = s.from;
        }
        return;
    }
    // A swipe or tap in progress owns the pointer until it is released.
    switch (_phase) {
        // Progress is counted from the scripted time, not from the frame of the press. A swipe at
        // 2.0 lasting 0.5 is halfway in a frame at 2.25. The first frame at or past 2.5 moves to
        // the exact end point and the release follows a frame later, so the last movement is seen
        // while still pressed.
        case Phase::Swiping: {
            const double end = _active.t + _active.duration;
            if (frameTime < end) {
                const float f = static_cast<float>((frameTime - _active.t) / _active.duration);
                move(input, _active.from + (_active.to - _active.from) * f);
            } else {
                move(input, _active.to);
                _phase = Phase::AtEnd;
            }
            return;
        }
        // This frame does nothing but release; steps that fell due during the gesture, keys
        // included, wait for the next frame.
        case Phase::AtEnd:
            input.pointerUp(_active.to);
            _phase = Phase::Idle;
            return;
        case Phase::Tapped:
            input.pointerUp(_active.from);
            _phase = Phase::Idle;
            return;
        case Phase::Idle:
            break;
    }

    bool moved = false;
    // Several moves and keys may share a frame, but a press or a release ends it. _next is
    // advanced before each return that has played its step.
    while (_next < _steps.size() && _steps[_next].t <= frameTime + 1e-9) {
        const Step& s = _steps[_next];
        switch (s.verb) {
            case Verb::Move:
                move(input, s.from);
                moved = true;
                break;
            case Verb::Key:
                if (s.keyDown)
                    input.keyDown(s.key);
                else
                    input.keyUp(s.key);
                break;
            case Verb::Up:
                if (moved) return;  // the move needs a frame of its own before the release
                if (s.at) _pointer = s.from;
                input.pointerUp(_pointer);
                _held = false;
                ++_next;
                return;
            case Verb::Down:
                input.pointerDown(_pointer = s.from);
                _held = true;
                ++_next;
                return;
            case Verb::Tap:
            case Verb::Swipe:
                // Returning without advancing _next retries this step in the next frame, after the
                // move has had its own.
                if (moved) return;
                input.pointerDown(_pointer = s.from);
                _active = s;
                _phase = s.verb == Verb::Tap ? Phase::Tapped : Phase::Swiping;
                ++_next;
                return;
        }
        ++_next;
    }
}

bool ScriptInput::playAsRecorded(std::string& error) {
    // Checked before the flag is set, so a refused script keeps its normal play. feed() relies on
    // this to ignore both verbs in recorded mode.
    for (const Step& s : _steps)
        if (s.verb == Verb::Tap || s.verb == Verb::Swipe) {
            error = "a recording holds only down, move, up and key events, not taps or swipes";
            return false;
        }
    _asRecorded = true;
    return true;
}

double ScriptInput::nextTime() const {
    return _next < _steps.size() ? _steps[_next].t : std::numeric_limits<double>::infinity();
}

void ScriptInput::move(vx::InputState& input, vx::Vec2 to) { input.pointerMove(_pointer = to); }

// Works out the game time the coming frame will show, with the real step capped and then scaled.
// At time 10 with 0.5 real seconds, a cap of 0.1 and scale 2 it is 10.2; at scale 0 the time
// stands still and later events wait.
void ScriptInput::beforeTick(vx::Runtime& rt, float realSeconds) {
    const vx::TimeState& t = rt.time();
    feed(rt.input(), t.time + std::min(realSeconds, t.maximumDeltaTime) * t.timeScale);
}
