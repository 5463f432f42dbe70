/*
 * Loads two system libraries by name and hands each a callback that formats its messages and
 * passes them to the engine log. The libraries are looked up at run time, so the program needs
 * neither of them to start. Both callbacks share `Formatted`, which turns a printf format and its
 * arguments into a string.
 */
#include "platform/base/SystemLibraryLogs.h"

#include "platform/base/Log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace qv::platform {

namespace {

// The libraries' own types, from their documented interfaces.
using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler);
using WaylandLogHandler = void (*)(const char* format, va_list arguments);
using SetWaylandLogHandler = void (*)(WaylandLogHandler);

std::string Formatted(const char* format, va_list arguments) {
    // The first pass only measures. It works on a copy because vsnprintf uses up the va_list,
    // which the second pass still needs.
    va_list measuring;
    va_copy(measuring, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (size < 0)
        return format;
    // The extra byte holds the terminating null, which the resize drops again: "abc" measures 3,
    // is written into 4 and ends as 3.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(size));
    // The log ends each line itself, so a message's own newlines would leave blank lines.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// As the library itself would print it.
void LogSoundError(const char* file, int line, const char* function, int error, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = Formatted(format, arguments);
    va_end(arguments);
    // Error codes may come negated, while strerror wants them positive: -2 is looked up as 2. Zero
    // adds no text.
    if (error != 0)
        text += std::string(": ") + std::strerror(error < 0 ? -error : error);
    Log::Info("ALSA lib " + std::string(file ? file : "") + ":" + std::to_string(line) + ":(" +
              (function ? function : "") + ") " + text);
}

void LogWaylandMessage(const char* format, va_list arguments) {
    Log::Info("Wayland: " + Formatted(format, arguments));
}

// Kept loaded, so that the handler stays in place for the whole run.
template <class Setter, class Handler>
void Route(const char* library, const char* setter, Handler handler) {
    void* loaded = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!loaded)
        return;
    // A library that lacks the setter keeps its own handler.
    if (const auto set = reinterpret_cast<Setter>(::dlsym(loaded, setter)))
        set(handler);
}

} // namespace

void RouteSystemLibraryLogs() {
    Route<SetSoundErrorHandler>("libasound.so.2", "snd_lib_error_set_handler", &LogSoundError);
    Route<SetWaylandLogHandler>("libwayland-client.so.0", "wl_log_set_handler_client", &LogWaylandMessage);
}

} // namespace qv::platform
