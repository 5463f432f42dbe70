#include "app/Client.h"

#include "app/CommandLine.h"
#include "app/Content.h"
#include "app/UserData.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"

#include <iostream>

namespace qv {

namespace {

constexpr double FrameSeconds = 1.0 / 60;

int Run(const CommandLine& line) {
    platform::Engine engine;
    if (!InstallUserData())
        return 1;
    RegisterContent();
    Managers::Instance()->Init();
    if (engine.IsQuitRequested()) // The start-up has failed and said why.
        return 1;
    for (int frame = 0; frame < line.Frames.value_or(1) && !engine.IsQuitRequested(); ++frame)
        engine.Step(FrameSeconds);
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
