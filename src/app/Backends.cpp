#include "app/Backends.h"

#include "app/DeviceServices.h"
#include "app/UserData.h"
#include "platform/Engine.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/base/Environment.h"
#include "platform/base/Log.h"
#include "platform/base/SystemLibraryLogs.h"
#include "platform/data/Resources.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/time/Clock.h"
#include "platform/window/Window.h"

namespace qv {

using namespace platform;

namespace {

// A pixel for each unit of the table.
constexpr int WindowWidth = 1138;
constexpr int WindowHeight = 640;

constexpr double LongestFrameSeconds = 1.0 / 3;

constexpr const char* IconPath = "Quorvane/Icon";

bool InstallAssets() {
    const auto root = Resources::Find();
    if (!root) {
        std::string places;
        for (const auto& place : Resources::Places())
            places += (places.empty() ? "" : ", ") + place.string();
        Log::Error("The client's files are in none of the places where it looks: " + places +
                   ". Set QUORVANE_ASSETS to the folder that holds them.");
        return false;
    }
    if (const auto chosen = EnvironmentVariable("QUORVANE_ASSETS"); chosen && *root != *chosen)
        Log::Warning("QUORVANE_ASSETS names " + *chosen + ", which is not a folder, so the assets in " +
                     root->string() + " are used");
    Log::Info("Assets: " + root->string());
    Engine::Current().Install<Resources>(std::make_unique<Resources>(*root));
    return true;
}

// For every run, with a window or without.
bool InstallCommon(const CommandLine& line) {
    if (!InstallAssets())
        return false;
    TypefaceMetrics::Install();
    if (!InstallUserData())
        return false;
    InstallDeviceServices(line);
    // The real network: without it the client would reach no back end, not even the local one.
    Engine::Current().Install<HttpClient>(CreateCurlHttpClient());
    Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend());
    return true;
}

// For a person at the desktop.
bool InstallWindowed() {
    RouteSystemLibraryLogs(); // Our own messages say what their failures mean.
    std::string error;
    auto window = Window::Open("Quorvane", WindowWidth, WindowHeight, error);
    if (!window) {
        Log::Error("Cannot open a window: " + error + ". Use --headless to run without one, or --screenshot FILE.");
        return false;
    }
    if (const TexturePtr icon = Service<Resources>().LoadTexture(IconPath))
        window->SetIcon(*icon);
    Engine::Current().Install<Window>(std::move(window));
    Engine::Current().Install<AudioOutput>(SdlAudioOutput::OpenOrSilent());
    InstallDesktopServices();

    Service<Clock>().FollowSystemCalendar();
    Service<Clock>().SetMaximumDeltaTime(LongestFrameSeconds);
    return true;
}

} // namespace

bool InstallBackends(const CommandLine& line) {
    if (!InstallCommon(line))
        return false;
    // A back end of this machine keeps the system's calendar, and signed requests carry its dates; the stepped
    // frames keep to the clock then.
    if (line.Server)
        Service<Clock>().FollowSystemCalendar();
    return !line.IsWindowed() || InstallWindowed();
}

} // namespace qv
