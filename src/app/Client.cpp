#include "app/Client.h"

#include "app/Backends.h"
#include "app/Content.h"
#include "app/RatingGameShortcut.h"
#include "app/RunLoop.h"
#include "app/ServerOption.h"
#include "app/StopSignals.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/RunLog.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/native/desktop/ClientLock.h"
#include "platform/native/desktop/Inbox.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>

namespace qv {

using namespace platform;

namespace {

constexpr int Failed = 1;
constexpr int WrongCommandLine = 2;

int Fail(const std::string& reason) {
    Log::Error(reason);
    return Failed;
}

std::string Quoted(const std::string& file) {
    return "'" + file + "'";
}

std::string ListScenes() {
    std::string list;
    for (const std::string& name : Service<SceneManager>().Names())
        list += "\n  " + name;
    return list;
}

// A closed standard output is a failure to say what was asked.
int Print(const std::string& text) {
    std::cout << text << std::flush;
    return std::cout ? 0 : Failed;
}

int PrintUsage() {
    Engine engine;
    RegisterContent();
    return Print(CommandLine::Usage(Service<SceneManager>().Names(), FirstScene()));
}

// The lock of the data folder for this run, when it can be had.
std::unique_ptr<ClientLock> LockDataFolder() {
    const auto folder = DataFolder::UserLocation();
    if (std::error_code error; !folder || !CreatePrivateFolders(*folder, error))
        return nullptr; // The start-up says why.
    return std::make_unique<ClientLock>(*folder);
}

// A link for the client that already runs on the data folder goes to its inbox, and this launch ends without a log of
// its own, which would push the running client's log aside.
int HandOver(const std::string& link) {
    const auto folder = DataFolder::UserLocation();
    if (!folder || !Inbox::Post(*folder, Json{{"link", link}})) {
        std::cerr << "quorvane: a client runs on the data folder, but the link cannot be handed to it\n";
        return Failed;
    }
    return 0;
}

int Run(const CommandLine& line) {
    const std::unique_ptr<ClientLock> lock = LockDataFolder();
    if (lock && lock->GetState() == ClientLock::State::HeldElsewhere && !line.LaunchLink.empty())
        return HandOver(line.LaunchLink);
    const RunLog log(RunLog::UserLocation(), line.Verbose ? LogLevel::Info : LogLevel::Warning);
    if (!log.Error().empty())
        Log::Warning(log.Error());
    if (line.Screenshot)
        if (const std::string reason = WhyNotWritable(*line.Screenshot); !reason.empty())
            return Fail("Cannot write " + Quoted(*line.Screenshot) + ": " + reason);

    const StopSignals stopSignals;
    Engine engine;
    if (!InstallClient(line) || !LaunchClient(line))
        return Failed;

    if (line.IsWindowed())
        RunInRealTime(line.Frames);
    else // A picture is taken after a frame has laid the scene out.
        RunStepped(std::max(line.Frames.value_or(1), line.Screenshot ? 1 : 0), line.Server.has_value());

    if (line.Screenshot) {
        errno = 0;
        if (!Service<ScreenCapture>().SaveScreenshot(*line.Screenshot))
            return Fail("Cannot write " + Quoted(*line.Screenshot) +
                        (errno ? ": " + std::string(std::strerror(errno)) : ""));
    }
    return 0;
}

} // namespace

bool InstallClient(const CommandLine& line) {
    if (!InstallBackends(line))
        return false;
    RegisterContent();
    if (line.Server)
        UseOnlyServer(*line.Server);
    return true;
}

bool LaunchClient(const CommandLine& line) {
    const std::string scene = line.Scene.value_or(FirstScene());
    if (!Service<SceneManager>().Has(scene)) {
        Fail("There is no scene '" + scene + "'; the scenes are:" + ListScenes());
        return false;
    }
    Managers::Instance()->Init();
    if (Engine::Current().IsQuitRequested()) // The start-up has failed and said why.
        return false;
    if (line.Language)
        Managers::Instance()->Preferences()->SetCurrentLanguage(*line.Language);
    RealtimeChannels::Create();
    if (line.RatingGame)
        RatingGameShortcut::Create();
    if (line.SinglePlayer) {
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        preferences.SetSingleplayerGameOptions(*line.SinglePlayer);
        preferences.SetSingleplayerEnabled(true);
    }
    return Service<SceneManager>().LoadImmediate(scene);
}

int RunClient(const std::vector<std::string>& arguments) {
    std::signal(SIGPIPE, SIG_IGN); // A write to a closed pipe fails instead, and the run goes on to end in order.
    const CommandLine line = CommandLine::Parse(arguments);
    if (!line.Error.empty()) {
        std::cerr << "quorvane: " << line.Error << "\nTry 'quorvane --help'.\n";
        return WrongCommandLine;
    }
    if (line.Help)
        return PrintUsage();
    if (line.Version)
        return Print("quorvane " QV_VERSION "\n");
    return Run(line);
}

} // namespace qv
