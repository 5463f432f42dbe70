#include "app/Backends.h"

#include "app/DeviceServices.h"
#include "app/UserData.h"
#include "platform/Engine.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Log.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/time/Clock.h"
#include "platform/window/Window.h"

namespace qv {

using namespace platform;

namespace {

// A pixel for each unit of the table.
constexpr int WindowWidth = 1138;
constexpr int WindowHeight = 640;

constexpr double LongestFrameSeconds = 1.0 / 3;

// For every run, with a window or without.
bool InstallCommon(const CommandLine& line) {
    TypefaceMetrics::Install();
    if (!InstallUserData())
        return false;
    InstallDeviceServices(line);
    return true;
}

// For a person at the desktop.
bool InstallWindowed() {
    std::string error;
    auto window = Window::Open("Quorvane", WindowWidth, WindowHeight, error);
    if (!window) {
        Log::Error("Cannot open a window: " + error + ". Use --headless to run without one, or --screenshot FILE.");
        return false;
    }
    Engine::Current().Install<Window>(std::move(window));
    Engine::Current().Install<AudioOutput>(SdlAudioOutput::OpenOrSilent());
    InstallDesktopServices();

    Service<Clock>().FollowSystemCalendar();
    Service<Clock>().SetMaximumDeltaTime(LongestFrameSeconds);
    return true;
}

} // namespace

bool InstallBackends(const CommandLine& line) {
    return InstallCommon(line) && (!line.IsWindowed() || InstallWindowed());
}

} // namespace qv
