/*
 * Keeps a ring of recent log lines and the run's details in static buffers, and dumps them to a
 * text file when the process is about to die. install fills the header and folder before it hooks
 * the log, the signals and the terminate handler, so a handler finds them ready. Both onSignal and
 * onTerminate go through CrashReport::write, and the reported flag keeps the abort that follows an
 * uncaught exception from being written as a second cause.
 */
#include "app/CrashReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include "platform/core/Log.h"

namespace {

constexpr std::size_t kLineBytes = 240;

// Everything the report needs, kept ready in fixed buffers.
struct State {
    char header[512] = {};
    char folder[1024] = {};
    char recording[1024] = {};
    char lines[CrashReport::kLines][kLineBytes] = {};
    int next = 0;   // the slot the next line goes to
    int count = 0;  // lines kept, up to kLines
    volatile std::sig_atomic_t reported = 0;
};
State state;

// strncpy adds no terminator when the source fills the buffer, so the last byte is set by hand;
// longer text is cut to size - 1 characters.
void copy(char* to, std::size_t size, const char* from) {
    std::strncpy(to, from, size - 1);
    to[size - 1] = '\0';
}

void put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped; an
        // error drops the rest.
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Decimal digits of a number into buf, without the C library's formatting.
const char* digits(unsigned long long v, char (&buf)[24]) {
    // Fills the buffer from its end backwards: 407 stores 7, 0, then 4, and the result points at
    // the 4. The do loop gives zero its one digit.
    char* p = buf + sizeof buf - 1;
    *p = '\0';
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && p > buf);
    return p;
}

void onSignal(int sig) {
    if (!state.reported)
        CrashReport::write(sig == SIGSEGV   ? "signal SIGSEGV (a bad memory access)"
                           : sig == SIGABRT ? "signal SIGABRT (the program aborted)"
                           : sig == SIGFPE  ? "signal SIGFPE (an arithmetic fault)"
                           : sig == SIGBUS  ? "signal SIGBUS (a bad memory access)"
                                            : "signal SIGILL (an illegal instruction)");
    // The default action goes back first, so the raise ends the process instead of coming back
    // here.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void onTerminate() {
    std::string what = "an uncaught exception";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what += ": ";
            what += ex.what();
        } catch (...) {
        }
    }
    CrashReport::write(what.c_str());
    // abort raises SIGABRT, and onSignal then finds reported set and leaves this cause in place.
    std::abort();
}

}  // namespace

void CrashReport::install(const std::string& version, std::uint64_t seed, const std::string& folder) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const std::string header = "VALDORIX crash report\nversion: " + version + "\nseed: " + std::to_string(seed) + "\n";
    copy(state.header, sizeof state.header, header.c_str());
    copy(state.folder, sizeof state.folder, folder.c_str());
    vx::Log::addSink([](vx::LogLevel, const std::string& line) {
        copy(state.lines[state.next], kLineBytes, line.c_str());
        state.next = (state.next + 1) % kLines;
        if (state.count < kLines) ++state.count;
    });
    for (const int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, onSignal);
    std::set_terminate(onTerminate);
}

void CrashReport::setRecording(const std::string& path) { copy(state.recording, sizeof state.recording, path.c_str()); }

std::string CrashReport::write(const char* cause) {
    state.reported = 1;
    char number[24];
    char path[1100];
    copy(path, sizeof path, state.folder);
    std::strncat(path, "/crash-", sizeof path - std::strlen(path) - 1);
    std::strncat(path, digits(static_cast<unsigned long long>(std::time(nullptr)), number),
                 sizeof path - std::strlen(path) - 1);
    std::strncat(path, ".txt", sizeof path - std::strlen(path) - 1);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {};
    put(fd, state.header);
    put(fd, "cause: ");
    put(fd, cause);
    put(fd, "\n");
    if (state.recording[0]) {
        put(fd, "recording: ");
        put(fd, state.recording);
        put(fd, "\n");
    }
    put(fd, "last log lines:\n");
    // The oldest line's slot: with 3 lines kept and next at 3 it is 0; with the ring full and next
    // at 5 it is 5, the slot due to be overwritten.
    const int first = (state.next - state.count + kLines) % kLines;
    for (int i = 0; i < state.count; ++i) {
        put(fd, state.lines[(first + i) % kLines]);
        put(fd, "\n");
    }
    ::close(fd);
    return path;
}
