/*
 * Takes one line of text at a level and sends it to up to three places: an open log file, standard
 * error and the registered sinks. The level helpers lead to write(), which reads the shared state
 * under its mutex, writes the file and the terminal there, and calls the sinks after letting go.
 * Colour markup is turned into escape codes or dropped on the way to the file and the terminal,
 * while sinks get it untouched. LogCapture is one such sink, tied to the lifetime of an object.
 */
#include "platform/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <vector>

namespace vx {

namespace {
// The log file's lines carry the seconds since this moment, which static initialisation puts at
// the start of the process.
const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();

struct LogState {
    std::mutex mutex;  // audio callbacks may log from the mixer thread
    bool verbose = false;
    bool quiet = false;
    std::ofstream file;
    std::vector<std::pair<std::uint64_t, Log::Sink>> sinks;
    std::uint64_t nextSink = 0;
    // A terminal that shows colours: the markup becomes them; anything else gets the bare text.
    bool colour = ::isatty(STDERR_FILENO) && std::getenv("TERM") && std::strcmp(std::getenv("TERM"), "dumb") != 0 &&
                  !std::getenv("NO_COLOR");
};
// Built on first use, so a line logged from another file's static initialiser finds it ready.
LogState& state() {
    static LogState s;
    return s;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

// Mirrors the conditions in write(): an output added there must be added here too, or callers
// would skip text it needs. Quiet wins over verbose, but silences only standard error.
bool Log::wanted(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.file.is_open() || !s.sinks.empty() || (!s.quiet && (s.verbose || level != LogLevel::Info));
}

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.file.is_open()) {
            // "[  12.345] warning: ...": the seconds since start, then the line as the terminal
            // shows it without colour.
            const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "[%8.3f] ", since);
            s.file << stamp << prefix(level) << forTerminal(text, false) << '\n';
            // std::abort(), as missingPeer() calls it, flushes no streams, so a line still in the
            // buffer would be lost.
            s.file.flush();
        }
        if (!s.quiet && (s.verbose || level != LogLevel::Info))
            std::cerr << prefix(level) << forTerminal(text, s.colour) << '\n';
        // Copied so they can run unlocked: the mutex is not recursive, and a sink that calls
        // addSink() or removeSink() would otherwise block on it.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (sinks.empty()) return;
    const std::string line(text);
    for (auto& sink : sinks) sink(level, line);
}

// An opening tag without a closing '>' is not markup and is copied character by character.
std::string Log::forTerminal(std::string_view text, bool colour) {
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 8, "</color>") == 0) {
            if (colour) out += "\x1b[0m";
            i += 8;
        } else if (text.compare(i, 7, "<color=") == 0 && text.find('>', i) != std::string_view::npos) {
            const std::size_t end = text.find('>', i);
            const std::string_view value = text.substr(i + 7, end - i - 7);
            // Eight digits pass too, but the last two are ignored. Any other value, such as a
            // colour name, loses its tag and sets no colour.
            if (colour && (value.size() == 7 || value.size() == 9) && value[0] == '#' &&
                std::all_of(value.begin() + 1, value.end(), hex)) {
                // For "#ff8000", channel 1 reads the two digits at index 3, "80", giving 128; the
                // whole escape is then 38;2;255;128;0.
                const auto channel = [&](int k) {
                    return std::stoi(std::string(value.substr(1 + 2 * k, 2)), nullptr, 16);
                };
                out += "\x1b[38;2;" + std::to_string(channel(0)) + ";" + std::to_string(channel(1)) + ";" +
                       std::to_string(channel(2)) + "m";
            }
            i = end + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void Log::setVerbose(bool verbose) { state().verbose = verbose; }
void Log::setQuiet(bool quiet) { state().quiet = quiet; }

bool Log::openFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    state().file.close();
    state().file.open(path, std::ios::app);
    return state().file.is_open();
}

void Log::closeFile() {
    std::lock_guard lock(state().mutex);
    state().file.close();
}

std::uint64_t Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // Incremented before use, so ids start at 1 and 0 is never handed out.
    state().sinks.emplace_back(++state().nextSink, std::move(sink));
    return state().nextSink;
}

void Log::removeSink(std::uint64_t id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](const auto& p) { return p.first == id; });
}

// The sink holds this object's address, so it must not be copied, and the destructor has to
// unregister it.
LogCapture::LogCapture() : _sink(Log::addSink([this](LogLevel, const std::string& line) { _lines.push_back(line); })) {}
LogCapture::~LogCapture() { Log::removeSink(_sink); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
std::size_t LogCapture::count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& l : _lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace vx
