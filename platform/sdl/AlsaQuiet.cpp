#include "platform/sdl/AlsaQuiet.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace vx {

namespace {

// The library's error handler type; the message arrives as a printf format and its arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void toLog(const char* file, int line, const char* function, int /*err*/, const char* fmt, ...) {
    char message[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    Log::info(std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
              (function ? function : "?") + "): " + message);
}

}  // namespace

void quietAlsaErrors() {
    // SDL opens the same library at run time, so it shares this handler. Kept loaded for good:
    // the handler must outlive every later call into the library.
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&toLog);
}

}  // namespace vx
