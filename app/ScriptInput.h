#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace vx {
class Runtime;
}

// Timed pointer and key events read from a text script, played through the same input path as
// the mouse. One event a line, '#' starts a comment, times in game seconds from the scene's start,
// pixels with the origin at the bottom-left:
//   T down X Y | T move X Y | T up [X Y] | T tap X Y | T swipe X0 Y0 X1 Y1 D | T key NAME down|up
// An event is seen by the first frame whose game time is at or after T. A press, a release and the
// last move before a release each get a frame of their own, so a script never loses a movement.
// A recording is a script too, played as recorded: every event goes in at its frame as it came.
class ScriptInput {
public:
    // On a malformed line returns nothing and sets error to "line N: what was wrong".
    static std::optional<ScriptInput> parse(std::string_view text, std::string& error);
    // Reads and parses a file; a file that cannot be read is an error too.
    static std::optional<ScriptInput> load(const std::string& path, std::string& error);
    // A word of a file as an error shows it: bytes that are no printable text as \xNN, so that a
    // binary file writes no raw bytes to the terminal, and a long word cut short.
    static std::string shown(std::string_view word);
    // The whole file; false, with error, for one that cannot be read or is a folder. kind names the
    // file in the error ("script", "recording").
    static bool read(const std::string& path, std::string& text, std::string& error, const char* kind = "script");

    // Queues on input the events due in a frame that will show game time frameTime.
    void feed(vx::InputState& input, double frameTime);
    // From now on every due event is queued as it stands, in file order, with no frame of its own:
    // the input state sees what it saw when the recording was made. False, with error, for a script
    // with taps or swipes, which a recording never holds.
    bool playAsRecorded(std::string& error);
    // The script's name of a key ("left", "space"...).
    static const char* keyName(vx::Key key);
    // The same, for the frame that rt.tick(realSeconds) is about to run.
    void beforeTick(vx::Runtime& rt, float realSeconds);

    bool finished() const { return _next >= _steps.size() && _phase == Phase::Idle; }
    // The script's finger is down (pressed and not yet released).
    bool holdsPointer() const { return _phase != Phase::Idle || _held; }
    // Game time of the next event not yet played; infinity when none is left.
    double nextTime() const;
    std::size_t size() const { return _steps.size(); }

private:
    enum class Verb { Down, Move, Up, Tap, Swipe, Key };
    struct Step {
        double t = 0.0;
        Verb verb = Verb::Move;
        vx::Vec2 from{0.0f}, to{0.0f};  // pixels; 'to' only for a swipe
        float duration = 0.0f;          // swipe: seconds from press to release
        vx::Key key = vx::Key::Space;
        bool keyDown = false;
        bool at = false;  // an up at 'from' rather than where the finger is
    };
    // A swipe or tap in progress: pressed, moving, at its end point, then released.
    enum class Phase { Idle, Swiping, AtEnd, Tapped };

    void move(vx::InputState& input, vx::Vec2 to);

    std::vector<Step> _steps;  // in time order (file order for equal times)
    std::size_t _next = 0;
    Phase _phase = Phase::Idle;
    Step _active;
    vx::Vec2 _pointer{0.0f};  // where the scripted finger is, pixels
    bool _held = false;       // a down without its up yet
    bool _asRecorded = false;
};
