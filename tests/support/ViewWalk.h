#pragma once

// Every view that the client shows a person, opened in a test as `screens` opens it: each registered scene, the extra
// views of `screens`, each after its frames.

#include "app/CommandLine.h"
#include "app/Content.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/scene/SceneManager.h"
#include "screens/Shots.h"
#include "support/Harness.h"

#include <functional>
#include <stdexcept>

namespace qv::test {

using View = screens::Shot;

} // namespace qv::test

namespace qv::screens {
inline void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.Name;
}
} // namespace qv::screens

namespace qv::test {

// Listed in an engine of their own, so that it may run before any test.
inline std::vector<View> EveryView() {
    const platform::Engine engine;
    RegisterContent();
    return screens::EveryShot(platform::Service<platform::SceneManager>().Names());
}

// In the current engine, whose content is registered and whose registry has not started: the view's scene with the
// real fonts, the client's start-up and the view's options, after its frames; `frame`, when given, runs each of them.
inline void OpenView(Harness& harness, const View& view, const std::function<void()>& frame = {}) {
    std::vector<std::string> arguments = {"--headless", "--scene", view.Scene};
    arguments.insert(arguments.end(), view.Options.begin(), view.Options.end());
    const CommandLine line = CommandLine::Parse(arguments);
    if (!line.Error.empty())
        throw std::runtime_error(view.Name + ": " + line.Error);
    platform::TypefaceMetrics::Install();
    Managers::Instance()->Init();
    RealtimeChannels::Create();
    if (line.SinglePlayer) {
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        preferences.SetSingleplayerGameOptions(*line.SinglePlayer);
        preferences.SetSingleplayerEnabled(true);
    }
    if (!platform::Service<platform::SceneManager>().LoadImmediate(view.Scene))
        throw std::runtime_error(view.Name + ": the scene \"" + view.Scene + "\" did not load");
    for (int i = 0; i < view.Frames; ++i)
        frame ? frame() : harness.Step();
}

} // namespace qv::test
