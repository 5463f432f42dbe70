#include "app/Client.h"

#include "app/Backends.h"
#include "app/Content.h"
#include "app/RunLoop.h"
#include "app/StopSignals.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/SceneManager.h"

#include <iostream>

namespace qv {

using namespace platform;

namespace {

int Fail(const std::string& reason) {
    Log::Error(reason);
    return 1;
}

std::string ListScenes() {
    std::string list;
    for (const std::string& name : Service<SceneManager>().Names())
        list += "\n  " + name;
    return list;
}

int Run(const CommandLine& line) {
    const StopSignals stopSignals;
    Engine engine;
    if (!InstallBackends(line))
        return 1;
    RegisterContent();

    const std::string scene = line.Scene.value_or(FirstScene());
    if (!Service<SceneManager>().Has(scene))
        return Fail("There is no scene '" + scene + "'; the scenes are:" + ListScenes());
    Managers::Instance()->Init();
    if (engine.IsQuitRequested()) // The start-up has failed and said why.
        return 1;
    Service<SceneManager>().LoadImmediate(scene);

    if (line.IsWindowed())
        RunInRealTime(line.Frames);
    else
        RunStepped(line.Frames.value_or(1));

    if (line.Screenshot && !Service<ScreenCapture>().SaveScreenshot(*line.Screenshot))
        return Fail("Cannot write " + *line.Screenshot);
    return 0;
}

} // namespace

int RunClient(const std::vector<std::string>& arguments) {
    const CommandLine line = CommandLine::Parse(arguments);
    if (!line.Error.empty()) {
        std::cerr << "quorvane: " << line.Error << '\n' << CommandLine::Usage();
        return 2;
    }
    if (line.Help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line.Version) {
        std::cout << "quorvane " QV_VERSION "\n";
        return 0;
    }
    return Run(line);
}

} // namespace qv
