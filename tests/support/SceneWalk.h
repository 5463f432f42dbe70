#pragma once

// Every view that the client shows a person, opened in a test as `screens` opens it, and the scenes as they are
// registered.

#include "app/CommandLine.h"
#include "app/Content.h"
#include "app/ServerOption.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Localization.h"
#include "screens/Shots.h"
#include "server/ServerHarness.h"
#include "support/ClientHarness.h"
#include "support/ShownLabels.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qv::screens {
inline void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.Name;
}
} // namespace qv::screens

namespace qv::test {

// A view of `screens`: a scene after its frames, with further options of the client.
using View = screens::Shot;

// Every view that `screens` writes. Listed in an engine of their own, so that it may run before any test.
inline std::vector<View> EveryView() {
    const platform::Engine engine;
    RegisterContent();
    return screens::EveryShot(platform::Service<platform::SceneManager>().Names());
}

// One look at a registered scene, as `screens` takes it: the client's managers, the scene loader, then frames.
struct SceneVisit {
    std::string Scene;
    double Seconds = 4;
    bool SinglePlayer = false; // The gameplay scene with a new offline game.
    bool DemoServer = false;   // Against a local back end in demo mode, for the content that it serves.

    // For test names: letters and digits only.
    std::string Name() const {
        std::string name;
        for (const char c : Scene)
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    }
};

// Every registered scene. The gameplay scene is dealt, offline; the scenes of the back end's content have it, as
// `screens` shows them.
inline std::vector<SceneVisit> EveryScene() {
    static const std::set<std::string, std::less<>> served = {
        "content packs demo",    "profile own demo",         "profile other promo demo", "cups list demo",
        "profile gameplay demo", "profile gameplay 53 demo", "gifts list demo",          "gift detail demo",
        "pick gift demo",        "pick gift purchase demo"};
    const platform::Engine engine;
    RegisterContent();
    std::vector<SceneVisit> visits;
    for (const std::string& scene : platform::Service<platform::SceneManager>().Names()) {
        SceneVisit visit{scene};
        if (scene == "game play")
            visit = {scene, 12, true};
        visit.DemoServer = served.contains(scene);
        visits.push_back(visit);
    }
    return visits;
}

// Walks the scenes of the client in a harness: opens one, runs it, and lists what is on the screen.
class SceneWalk {
public:
    explicit SceneWalk(ClientHarness& harness) : _harness(harness) {}

    // Before the first look: the language that the device says, as the client starts in it. Text is laid out with
    // the fonts that draw it, as on the screen.
    static void StartIn(const std::string& language) {
        platform::Engine::Current().Install<platform::Localization>(std::make_unique<platform::Localization>(language));
        platform::TypefaceMetrics::Install();
    }

    // Runs the scene for its time.
    void Open(const SceneVisit& visit) {
        View view{visit.Name(), visit.Scene, static_cast<int>(visit.Seconds / Harness::Frame)};
        if (visit.SinglePlayer)
            view.Options = {"--single-player"};
        view.DemoServer = visit.DemoServer;
        Open(view);
    }

    // Opens the view as the client starts with its options, then runs its frames. Against a back end, frames wait
    // for the answers of requests that are under way.
    void Open(const View& view) {
        std::vector<std::string> arguments = {"--headless", "--scene", view.Scene};
        arguments.insert(arguments.end(), view.Options.begin(), view.Options.end());
        const CommandLine line = CommandLine::Parse(arguments);
        if (!line.Error.empty())
            throw std::runtime_error(view.Name + ": " + line.Error);
        if (!dynamic_cast<platform::TypefaceMetrics*>(platform::Engine::Current().Find<platform::FontMetrics>()))
            platform::TypefaceMetrics::Install();
        if (view.DemoServer)
            StartDemoServer(view.DevelopmentControls);
        Managers::Instance()->Init();
        RealtimeChannels::Create();
        if (line.SinglePlayer) {
            UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
            preferences.SetSingleplayerGameOptions(*line.SinglePlayer);
            preferences.SetSingleplayerEnabled(true);
        }
        if (!platform::Service<platform::SceneManager>().LoadImmediate(view.Scene))
            throw std::runtime_error(view.Name + ": the scene \"" + view.Scene + "\" did not load");
        for (int i = 0; i < view.Frames; ++i) {
            Settle();
            _harness.Step();
        }
    }

    // Each popup of the scene's controller that is not open, opened alone without arguments; `look` sees it.
    template <class Look>
    void OpenEachPopup(const Look& look) {
        PopupController* controller = PopupController::Instance.Get();
        if (!controller)
            return;
        const std::vector<platform::Ref<Popup>> popups = controller->popups;
        for (const platform::Ref<Popup>& popup : popups) {
            if (!popup || popup->IsOpen())
                continue;
            const PopupType type = popup->Type();
            controller->HideImmediatelyAllPopups();
            controller->ShowImmediatelyPopup(type);
            for (int i = 0; i < 60; ++i) {
                Settle();
                _harness.Step();
            }
            look(type);
        }
    }

private:
    // Before the registry starts.
    void StartDemoServer(bool developmentControls) {
        auto& engine = platform::Engine::Current();
        engine.Install<platform::HttpClient>(platform::CreateCurlHttpClient());
        engine.Install<platform::SocketBackend>(platform::CreateAsioSocketBackend());
        auto& backEnds = engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        server::ServerOptions options;
        options.DataFolder = _harness.Folder.Path() / "demo";
        options.PasswordRounds = 1000;
        options.Log = [](const std::string&) {};
        options.DevelopmentControls = developmentControls;
        const server::Server& demo = backEnds.Start(std::move(options));
        UseOnlyServer(
            {.name = "local", .scheme = "http://", .host = "127.0.0.1", .port = demo.Ports().at(0), .isDefault = true});
        _settles = true;
    }

    // Lets loopback answers and socket messages come in without time passing; the wall clock only ends a wait that
    // has gone wrong.
    void Settle() {
        if (!_settles)
            return;
        auto& engine = platform::Engine::Current();
        auto* http = engine.Find<platform::HttpClient>();
        const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http && http->IsBusy() && std::chrono::steady_clock::now() < givenUp) {
            engine.Step(0);
            std::this_thread::yield();
        }
        for (int i = 0; i < SocketRounds; ++i) {
            engine.Step(0);
            std::this_thread::yield();
        }
    }

    // Frames of no time in which the socket's thread may hand over what came.
    static constexpr int SocketRounds = 20;

    ClientHarness& _harness;
    bool _settles = false;
};

} // namespace qv::test
