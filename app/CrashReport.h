#pragma once

#include <cstdint>
#include <string>

// On a fatal signal or an uncaught exception, writes one file a player can send: the version, the
// seed and the last 200 log lines (and, if a recording of the run is being written, where it is),
// then lets the process end as it would have. The report is written with plain system calls from
// buffers filled beforehand, so it works from a signal handler.
class CrashReport {
public:
    static constexpr int kLines = 200;

    // Starts keeping the log's last lines and takes over the fatal signals. Reports go to the
    // folder as "crash-<seconds since 1970>.txt". Once per process.
    static void install(const std::string& version, std::uint64_t seed, const std::string& folder);
    // The recording being written, whose name goes into a report; empty for none.
    static void setRecording(const std::string& path);
    // Writes a report now (what the handlers call); the path written, or empty when it failed.
    static std::string write(const char* cause);
};
