/*
 * Writes a run's setup and input as script text, and reads the setup back for a replay. While
 * recording, the observer set by watch queues events, frame stamps and drains them once a frame,
 * and put passes them to the file if one is open. For a replay, applyHeader loads the text, has
 * readHeader check it and copies the result into the options. The header lines start writes and
 * the keys readHeader knows must stay in step.
 */
#include "app/Recording.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/CommandLine.h"
#include "app/MatchLaunch.h"
#include "app/NumberText.h"
#include "app/OutputPaths.h"
#include "app/ScriptInput.h"
#include "opponents/GoalKeeperLevel.h"

namespace {

// start writes this line and readHeader compares it whole, so changing it makes existing
// recordings unreadable.
constexpr const char* kFirstLine = "# valdorix recording";

// The shortest text that reads back as the same number, so a replayed event lands in its frame.
template <class T>
std::string exact(T v) {
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : "nan";
#else
    // A library without floating-point to_chars (the browser build's): the fewest digits that read
    // back as the same number.
    for (int digits = 1;; ++digits) {
        // For 0.25 one digit does not read back as the same value, so the loop goes on to two and
        // returns "0.25". The stop at 17 digits, enough for any double, also ends the loop for
        // NaN, which never equals itself.
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (digits >= 17 || static_cast<T>(std::strtod(text, nullptr)) == v) return text;
    }
#endif
}

}  // namespace

// The size comes from the caller, not from the options. The frame count stays -1 here, since only
// the end line carries it.
Recording::Header Recording::headerOf(const Options& options, int width, int height) {
    Header h;
    h.version = VX_VERSION;
    h.seed = options.seed;
    h.width = width;
    h.height = height;
    h.dt = options.dt;
    h.scene = options.scene;
    h.seconds = options.seconds;
    h.team1 = options.matchTeam1;
    h.team2 = options.matchTeam2;
    h.stage = options.stage;
    h.practiceKeeps = options.practiceKeeps;
    h.gkLevel = options.gkLevel;
    h.language = options.language;
    return h;
}

// Goes through the whole text, not just the top, because the end line comes after the events.
// Header fields are filled as lines are read, so after a failure the header may be partly set.
bool Recording::readHeader(const std::string& text, Header& header, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    bool inHeader = true;
    // Only these five keys are required; the others keep the defaults in Header when absent.
    bool seen[5] = {};  // version, seed, size, dt, scene
    int lastHeaderLine = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // Accepts files with CRLF line ends, which would otherwise fail the exact comparison of
        // the first line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (lineNo == 1) {
            if (line != kFirstLine)
                return fail("not a valdorix recording (its first line must be '" + std::string(kFirstLine) + "')");
            continue;
        }
        std::istringstream words(line);
        // Words missing from a line leave their strings empty, and the checks below refuse an
        // empty value where one is needed.
        std::string hash, key, value, extra;
        words >> hash >> key >> value >> extra;
        // The first line with other content closes the header, while a blank line does not. The
        // "#" must stand alone as a word: "#seed 7" counts as content and closes it too.
        if (hash != "#") {
            if (!hash.empty()) inHeader = false;
            continue;
        }
        // Tested before inHeader because this line follows the events. Without it frames keeps its
        // default of -1.
        if (key == "end") {
            std::int64_t frames = 0;
            if (!parseWhole(value, frames) || frames < 0 || extra != "frames")
                return fail("the end line must read '# end N frames'");
            header.frames = frames;
            continue;
        }
        if (!inHeader) continue;
        lastHeaderLine = lineNo;
        const auto bad = [&](const char* what) {
            return fail("bad " + ScriptInput::shown(key) + " '" + ScriptInput::shown(value) + "': " + what);
        };
        if (key == "version") {
            header.version = value;
            seen[0] = true;
        } else if (key == "seed") {
            if (!parseWhole(value, header.seed)) return bad("a whole number from 0 to 18446744073709551615");
            seen[1] = true;
        } else if (key == "size") {
            // Splits at the first 'x', so "1280x720" gives 1280 and 720. In "1280x720x3" the
            // second part is "720x3", which parseWhole refuses because it is not a number to its
            // end.
            const auto x = value.find('x');
            if (x == std::string::npos || !parseWhole(value.substr(0, x), header.width) ||
                !parseWhole(value.substr(x + 1), header.height) || header.width <= 0 || header.height <= 0 ||
                header.width > 16384 || header.height > 16384)
                return bad("WxH, each from 1 to 16384");
            seen[2] = true;
        } else if (key == "dt") {
            if (!parseFinite(value, header.dt) || header.dt <= 0.0f || header.dt > 1.0f)
                return bad("above 0 to 1 second");
            seen[3] = true;
        } else if (key == "scene") {
            if (value.empty()) return bad("a scene name");
            header.scene = value;
            seen[4] = true;
        } else if (key == "seconds") {
            if (!parseFinite(value, header.seconds) || header.seconds < 0.0f) return bad("0 seconds or more");
        } else if (key == "match") {
            // start writes table indices such as "3-7", but team names are accepted here as well.
            if (!parseMatchTeams(value, header.team1, header.team2)) return bad("two teams joined by '-'");
        } else if (key == "stage") {
            if (!parseStage(value)) return bad("Groups, Round16, Quarter, Semi or Final");
            header.stage = value;
        } else if (key == "practice") {
            if (value != "shoot" && value != "keep") return bad("shoot or keep");
            header.practiceKeeps = value == "keep";
        } else if (key == "gk-level") {
            constexpr int top = GoalKeeperLevel::kTopComputerLevel;
            if (!parseWhole(value, header.gkLevel) || header.gkLevel < 0 || header.gkLevel > top)
                return bad(("0 to " + std::to_string(top)).c_str());
        } else if (key == "lang") {
            header.language = value;
        }
        // Any other comment in the header is a note for people.
    }
    if (lineNo == 0) {
        error = "line 1: empty, not a valdorix recording";
        return false;
    }
    static const char* const kNeeded[] = {"version", "seed", "size", "dt", "scene"};
    for (int i = 0; i < 5; ++i)
        if (!seen[i]) {
            error = "line " + std::to_string(lastHeaderLine + 1) + ": the header has no '# " + kNeeded[i] + "' line";
            return false;
        }
    // Checked last, so a damaged header is reported as damaged even when its version differs too.
    if (header.version != VX_VERSION) {
        error = "made by valdorix " + ScriptInput::shown(header.version) + ", and this is valdorix " + VX_VERSION +
                ": a recording plays again only in the version that made it";
        return false;
    }
    return true;
}

bool Recording::applyHeader(Options& options, std::string& error) {
    std::string text;
    if (!ScriptInput::read(options.replay, text, error, "recording")) return false;
    // Read into a local header first, so a file that fails to read or parse leaves the options as
    // they were.
    Header h;
    if (!readHeader(text, h, error)) {
        error = "recording " + options.replay + ": " + error;
        return false;
    }
    options.seed = h.seed;
    options.seedGiven = true;
    options.width = h.width;
    options.height = h.height;
    options.sizeGiven = true;
    options.dt = h.dt;
    options.scene = h.scene;
    // A recorded 0 leaves the caller's own seconds in force.
    if (h.seconds > 0.0f) options.seconds = h.seconds;
    options.matchTeam1 = h.team1;
    options.matchTeam2 = h.team2;
    options.stage = h.stage;
    options.practiceKeeps = h.practiceKeeps;
    options.gkLevel = h.gkLevel;
    options.language = h.language;
    // Comes after the assignments because headlessFrames works from the options themselves, with
    // the recorded seconds and dt already in them.
    if (headlessFrames(options) > kMaxHeadlessFrames) {
        error = "recording " + options.replay + ": its seconds and dt make more frames than a run may have";
        return false;
    }
    return true;
}

// This vector is made once and only ever cleared, never replaced, because the observer keeps its
// own pointer to it.
Recording::Recording() : _queued(std::make_shared<std::vector<vx::InputState::Pending>>()) {}

Recording::~Recording() { stop(); }

void Recording::watch(vx::InputState& input) {
    // Captures a copy of the shared pointer and not this, so events arriving after the recording
    // is gone still have a valid place to go.
    input.setObserver([queued = _queued](const vx::InputState::Pending& e) { queued->push_back(e); });
}

bool Recording::start(const std::string& path, const Header& h, std::string& error) {
    // Ends a recording already under way, with its end line, even if opening the new file then
    // fails.
    stop();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "'" + path + "' is a folder, not a recording file";
        return false;
    }
    // Cleared so that whyNotWritten, which reads errno, cannot report an error left by an earlier
    // call.
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) {
        error = "cannot write the recording '" + path + "': " + whyNotWritten(path);
        return false;
    }
    std::string head = std::string(kFirstLine) + "\n# version " + h.version + "\n# seed " + std::to_string(h.seed) +
                       "\n# size " + std::to_string(h.width) + "x" + std::to_string(h.height) + "\n# dt " +
                       exact(h.dt) + "\n# scene " + h.scene + "\n# seconds " + exact(h.seconds) + "\n";
    // The optional lines are left out at their default values, which readHeader then supplies by
    // leaving its fields alone.
    if (h.team1 >= 0) head += "# match " + std::to_string(h.team1) + "-" + std::to_string(h.team2) + "\n";
    if (!h.stage.empty()) head += "# stage " + h.stage + "\n";
    if (h.practiceKeeps) head += "# practice keep\n";
    if (h.gkLevel >= 0) head += "# gk-level " + std::to_string(h.gkLevel) + "\n";
    head += "# lang " + h.language + "\n";
    _file = std::move(file);
    _path = path;
    // Must come before put, which writes nothing while a failure is held.
    _failure.clear();
    // Events seen before the file was opened are written too, so a recording started in mid-run
    // still plays from the first frame watched.
    put(head + _lines);
    return true;
}

void Recording::stop() {
    if (!_file) return;
    // _frames counts every call of frame, including those before start, which matches the earlier
    // events start writes. Neither it nor _lines is reset here, so a later start writes the whole
    // run again.
    put("# end " + std::to_string(_frames) + " frames\n");
    _file->close();
    _file.reset();
}

void Recording::frame(double frameTime) {
    // Every event in the queue gets this one time. With a frame time of 0.5, a press at 633.5,
    // 180.25 becomes "0.5 down 633.5 180.25".
    const std::string t = exact(frameTime);
    std::string lines;
    for (const vx::InputState::Pending& e : *_queued) {
        const std::string at = exact(e.position.x) + " " + exact(e.position.y);
        switch (e.kind) {
            case vx::InputState::Kind::Down:
                lines += t + " down " + at + "\n";
                break;
            case vx::InputState::Kind::Move:
                lines += t + " move " + at + "\n";
                break;
            case vx::InputState::Kind::Up:
                lines += t + " up " + at + "\n";
                break;
            case vx::InputState::Kind::KeyDown:
                lines += t + " key " + ScriptInput::keyName(e.key) + " down\n";
                break;
            case vx::InputState::Kind::KeyUp:
                lines += t + " key " + ScriptInput::keyName(e.key) + " up\n";
                break;
        }
    }
    _queued->clear();
    // Counted before the early return, so frames without input are in the total the end line
    // gives.
    ++_frames;
    if (lines.empty()) return;
    // Kept in memory whether or not a file is open, since start may be called later.
    _lines += lines;
    if (_file) put(lines);
}

void Recording::put(const std::string& text) {
    // After the first failure nothing more is written, so the message stays that of the first
    // error and no later line follows a gap.
    if (!_file || !_failure.empty()) return;
    *_file << text;
    _file->flush();  // a crash report names the file: it must hold everything up to the crash
    if (!*_file) _failure = "the recording could not be written to '" + _path + "': " + std::strerror(errno);
}

bool Recording::healthy(std::string& error) const {
    if (_failure.empty()) return true;
    error = _failure;
    return false;
}
