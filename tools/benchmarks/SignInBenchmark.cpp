// The start of a returning user: from the first scene with a stored session to the first frame of "main menu",
// over loopback to an in-process back end. The start scene itself waits 0.2 s once the packs are done.

#include "app/Content.h"
#include "backend/packs/DlcManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettingsLoader.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"
#include "platform/data/MemoryStore.h"
#include "platform/data/Resources.h"
#include "platform/data/TempFolder.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "server/Server.h"
#include "server/Store.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace qv {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// Goes both into the server's options and into the client's settings, so that the two agree.
constexpr const char* Key = "device-key-for-the-benchmark";

// Runs the back end inside the engine's frames, on the thread that steps them: it is polled only
// when a frame reaches the `Poll` phase, so that work is part of the measured time. It owns the
// server, and the engine owns it once installed.
class PolledServer : public FrameService {
public:
    explicit PolledServer(std::unique_ptr<server::Server> server) : Server(std::move(server)) {}
    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Poll)
            Server->Poll();
    }
    std::unique_ptr<server::Server> Server;
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void StartToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder folder;
        const Clock::time_point installing = Clock::now();
        Engine engine;
        engine.Install<KeyValueStore>(std::make_unique<MemoryStore>());
        engine.Install<DataFolder>(std::make_unique<DataFolder>(folder.Path()));
        engine.Install<HttpClient>(CreateCurlHttpClient());
        engine.Install<SocketBackend>(CreateAsioSocketBackend());
        RegisterContent();
        // Installing happens while the timer is paused, so its length is kept apart for
        // `install_to_menu_ms`; the server's start below is in neither figure.
        const Clock::duration installed = Clock::now() - installing;

        server::ServerOptions options;
        options.DataFolder = folder.Path() / "server";
        options.Mode = server::ServerOptions::Mode::Scripted;
        options.DeviceSignInKey = Key;
        options.Log = [](const std::string&) {};
        std::string error;
        auto started = server::Server::Start(std::move(options), error);
        if (!started)
            throw std::runtime_error("the local back end did not start: " + error);
        auto& polled = engine.Install<PolledServer>(std::make_unique<PolledServer>(std::move(started)));
        server::Server& backEnd = *polled.Server;
        backEnd.Answer("/api/dlc", {.Body = R"({"data":[]})"});

        auto& resources = Service<Resources>();
        // The server has to be started by now, as its port goes into the settings. `update`
        // replaces the two named keys and leaves the others as loaded.
        Json settings = resources.LoadJson(GameSettingsPath).value();
        settings.update(Json{{"DeviceSignInKeyDev", Key},
                             {"ServersDev", Json::array({{{"name", "local"},
                                                          {"scheme", "http://"},
                                                          {"host", "127.0.0.1"},
                                                          {"port", backEnd.Ports().at(0)},
                                                          {"isDefault", true}}})}});
        resources.Override(std::string(GameSettingsPath) + ".json", WriteJson(settings));

        // The user and the token come from the very server the client will call, so the stored
        // session belongs to an account it knows.
        const server::User user = backEnd.Data().CreateUser("Ann");
        auto& preferences = *Managers::Instance()->Preferences();
        QSession session;
        session.UserId = user.Id;
        session.AccessToken = backEnd.TokenFor(user.Id);
        preferences.SetSession(session);
        preferences.SetLicenseTermsVersion(1);
        auto& scenes = Service<SceneManager>();
        state.ResumeTiming();

        // Game time follows the wall clock, so the scene's own waits count as they would.
        const double gameBegin = Service<platform::Clock>().Time();
        const Clock::time_point begin = Clock::now();
        Clock::time_point last = begin;
        scenes.LoadImmediate("start");
        // -1 stands for not seen yet. The check comes once a frame, before the step, so the figure
        // is as coarse as a frame; if the loop ends first, the counter reads -1000.
        double packsDone = -1;
        while (scenes.CurrentName() != "main menu") {
            const Clock::time_point now = Clock::now();
            if (packsDone < 0 && Managers::Instance()->DLC()->IsDone())
                packsDone = Seconds(now - begin);
            // Each step gets the real time since the one before: after a frame of 4 ms the next
            // gets 0.004 s. `last` takes the time read before the step, so the step's own length
            // counts in the next one.
            engine.Step(Seconds(now - last));
            last = now;
            if (Seconds(now - begin) > 10)
                throw std::runtime_error("the main menu did not come within 10 s");
        }
        // The loop ends as soon as the scene's name changes, so this step gives the menu a whole
        // frame before the time is read.
        engine.Step(Seconds(Clock::now() - last));
        state.PauseTiming();
        // Each iteration overwrites the counters, so the report shows those of the last one, while
        // the benchmark's own time is the mean of all five.
        state.counters["start_to_menu_ms"] = Seconds(Clock::now() - begin) * 1000;
        // With the engine, the network's backends and the content made first, as a start of the client makes them.
        state.counters["install_to_menu_ms"] = Seconds(Clock::now() - begin + installed) * 1000;
        // The packs' own timers come first: the manager starts after 0.2 s and waits between its steps.
        state.counters["packs_done_ms"] = packsDone * 1000;
        state.counters["game_time_ms"] = (Service<platform::Clock>().Time() - gameBegin) * 1000;
        // The engine, the server and the folder are destroyed at the end of the body, after this
        // call, so the benchmark's own time includes their teardown and the counters do not.
        state.ResumeTiming();
    }
}

BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace qv
