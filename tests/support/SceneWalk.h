#pragma once

#include "app/ServerOption.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Localization.h"
#include "support/ClientHarness.h"
#include "support/ShownLabels.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

// One look at a registered scene, as `screens` takes it: the client's managers, the scene loader, then frames.
struct SceneVisit {
    std::string Scene;
    double Seconds = 4;
    bool SinglePlayer = false; // The gameplay scene with a new offline game.

    // For test names: letters and digits only.
    std::string Name() const {
        std::string name;
        for (const char c : Scene)
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    }
};

// Every registered scene. The gameplay scene is dealt, offline.
inline std::vector<SceneVisit> EveryScene() {
    const platform::Engine engine;
    RegisterContent();
    std::vector<SceneVisit> visits;
    for (const std::string& scene : platform::Service<platform::SceneManager>().Names()) {
        SceneVisit visit{scene};
        if (scene == "game play")
            visit = {scene, 12, true};
        visits.push_back(visit);
    }
    return visits;
}

// Walks the scenes of the client in a harness: opens one, runs it, and lists what is on the screen.
class SceneWalk {
public:
    explicit SceneWalk(ClientHarness& harness) : _harness(harness) {}

    // Before the first look: the language that the device says, as the client starts in it.
    static void StartIn(const std::string& language) {
        platform::Engine::Current().Install<platform::Localization>(std::make_unique<platform::Localization>(language));
    }

    // Runs the scene for its time. Frames wait for the answers of requests that are under way.
    void Open(const SceneVisit& visit) {
        Managers::Instance()->Init();
        RealtimeChannels::Create();
        if (visit.SinglePlayer) {
            UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
            preferences.SetSingleplayerGameOptions("new");
            preferences.SetSingleplayerEnabled(true);
        }
        platform::Service<platform::SceneManager>().LoadImmediate(visit.Scene);
        const int frames = static_cast<int>(visit.Seconds / Harness::Frame);
        for (int i = 0; i < frames; ++i) {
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
    // Lets loopback answers come in without time passing; the wall clock only ends a wait that has gone wrong.
    void Settle() {
        if (!_settles)
            return;
        auto* http = platform::Engine::Current().Find<platform::HttpClient>();
        const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (http && http->IsBusy() && std::chrono::steady_clock::now() < givenUp) {
            platform::Engine::Current().Step(0);
            std::this_thread::yield();
        }
    }

    ClientHarness& _harness;
    bool _settles = false;
};

} // namespace qv::test
