/*
 * Makes real system libraries fail and checks that, once RouteSystemLibraryLogs has run, their own
 * messages arrive in the log and leave standard error empty. The libraries are loaded by name at
 * run time, so the test does not link to them and is skipped where one is absent.
 */
#include "platform/base/SystemLibraryLogs.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/StreamCapture.h"

#include <dlfcn.h>

#include <gmock/gmock.h>

#include <functional>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;

// Calls `function` of a system library as the library's type `Signature`; false when the library is absent.
template <class Signature, class... Arguments>
bool CallLibrary(const char* library, const char* function, Arguments... arguments) {
    // The handle is not closed, so a library stays loaded after the call.
    void* loaded = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    const auto call = loaded ? reinterpret_cast<Signature*>(::dlsym(loaded, function)) : nullptr;
    if (call)
        call(arguments...);
    // Tells only that the function was found. What the call itself returned is dropped, since it
    // is meant to fail.
    return call != nullptr;
}

// What each library prints when it finds nothing to open.
TEST(SystemLibraryLogsTest, TheLibrariesOwnErrorsGoIntoTheLogAndNotToStandardError) {
    // Without these variables wl_display_connect finds no socket even inside a running Wayland
    // session, so it fails the same way on a desktop and on a build machine.
    ScopedEnvironment environment;
    for (const char* name : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        environment.Set(name, std::nullopt);
    void* pcm = nullptr;
    const struct {
        const char* Library;
        std::function<bool()> Fail;
        const char* Line;
    } cases[] = {
        {"libasound.so.2",
         [&] {
             return CallLibrary<int(void**, const char*, int, int)>("libasound.so.2", "snd_pcm_open", &pcm,
                                                                    "no such device", 0, 0);
         },
         "ALSA lib "},
        {"libwayland-client.so.0",
         [] { return CallLibrary<void*(const char*)>("libwayland-client.so.0", "wl_display_connect", nullptr); },
         "Wayland: error: XDG_RUNTIME_DIR"},
    };

    RouteSystemLibraryLogs();
    for (const auto& [library, fail, line] : cases) {
        // New for each case, so a line from one library cannot satisfy the check of the next.
        const LogCapture logs;
        StreamCapture errors(2);
        if (!fail())
            GTEST_SKIP() << library << " is not on this machine";
        EXPECT_EQ(errors.Text(), "") << library;
        EXPECT_THAT(logs.Lines(LogLevel::Info), testing::Contains(HasSubstr(line))) << library;
    }
}

} // namespace
} // namespace qv::test
