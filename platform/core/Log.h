#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class LogLevel { Info, Warning, Error };

// The engine log. Every line goes to the log file (when one is open) and to any sink; standard
// error shows warnings and errors, and everything when verbose.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);
    // Whether a line at that level goes anywhere (a file, a sink, the terminal): callers that build
    // their text for the log alone can skip it, and its memory, when not.
    static bool wanted(LogLevel level);
    // How log lines spell a flag: "True" or "False".
    static const char* trueFalse(bool value) { return value ? "True" : "False"; }

    // The terminal shows "<color=#rrggbb>…</color>" as that colour when it can, and without the
    // markup when it cannot; the log file shows it without, each line after the seconds since start
    // ("[   2.016] warning: ..."). Sinks get the text as written.
    static std::string forTerminal(std::string_view text, bool colour);

    static void setVerbose(bool verbose);
    static void setQuiet(bool quiet);               // nothing on standard error (tests)
    static bool openFile(const std::string& path);  // appends; false when it cannot be opened
    static void closeFile();

    static std::uint64_t addSink(Sink sink);
    static void removeSink(std::uint64_t id);
};

// Keeps every line logged while it lives; tests read what was said.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    std::uint64_t _sink;
};

}  // namespace vx
