#pragma once

#include "backend/http/HttpWrapper.h"
#include "backend/socket/RealtimeChannels.h"
#include "platform/data/Encoding.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "server/Server.h"
#include "server/Store.h"
#include "support/ClientHarness.h"
#include "support/net/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace qv::test {

// Local back ends that the frame loop polls, on the engine's stepped clock.
class LocalBackEnds : public platform::FrameService {
public:
    void OnFrame(platform::FramePhase phase) override {
        if (phase == platform::FramePhase::Poll)
            for (auto& server : _servers)
                server->Poll();
    }

    // Fails the test when it does not start.
    server::Server& Start(server::ServerOptions options) {
        options.Seconds = [] { return platform::Service<platform::Clock>().UnscaledTime(); };
        options.UnixTime = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       platform::Service<platform::Clock>().UtcNow().time_since_epoch())
                .count();
        };
        std::string error;
        auto started = server::Server::Start(std::move(options), error);
        if (!started)
            throw std::runtime_error("the local back end did not start: " + error);
        return *_servers.emplace_back(std::move(started));
    }

    // Stops the server, as a restart does; its store's lock goes with it.
    void Stop(server::Server& stopped) {
        std::erase_if(_servers, [&](const auto& each) { return each.get() == &stopped; });
    }

private:
    std::vector<std::unique_ptr<server::Server>> _servers;
};

// The client's HTTP calls over real loopback to an in-process back end in scripted mode.
class ServerHarness : public ClientHarness {
public:
    static constexpr const char* Key = "device-key-for-tests";

    ServerHarness() {
        auto& engine = platform::Engine::Current();
        engine.Install<platform::HttpClient>(platform::CreateCurlHttpClient());
        engine.Install<platform::SocketBackend>(platform::CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        server = &StartServer(Folder.Path() / "server");
        PointClientAt(*server);
    }

    server::ServerOptions Options(std::filesystem::path folder) {
        server::ServerOptions options;
        options.DataFolder = std::move(folder);
        options.Mode = server::ServerOptions::Mode::Scripted;
        options.PasswordRounds = 1000;
        options.DeviceSignInKey = Key;
        options.Log = [this](const std::string& line) { serverLog.push_back(line); };
        return options;
    }

    server::Server& StartServer(std::filesystem::path folder) { return backEnds->Start(Options(std::move(folder))); }

    void PointClientAt(const server::Server& target) {
        ChangeSettings({{"ServersDev", platform::Json::array({{{"name", "local"},
                                                               {"scheme", "http://"},
                                                               {"host", "127.0.0.1"},
                                                               {"port", target.Ports().at(0)},
                                                               {"isDefault", true}}})}});
    }

    HttpWrapper& Http() { return *Registry().Http(); }

    // Waits for a call's callback; throws, failing the test, when none comes.
    template <class Result>
    const Result& Await(const std::optional<Result>& result) {
        if (!PumpUntil([&] { return result.has_value(); }))
            throw std::runtime_error("no answer came");
        return *result;
    }

    struct SignedIn {
        HttpResponseResult Result;
        QSession Session;
    };
    using SessionCall = std::function<void(HttpWrapper&, HttpWrapper::SessionCallback)>;

    SignedIn SignInWith(const SessionCall& call) {
        std::optional<SignedIn> outcome;
        call(Http(), [&](const HttpResponseResult& result, const QSession& session) {
            outcome = SignedIn{result, session};
        });
        return Await(outcome);
    }

    // Another back end on its own data, in demo mode, that the client is pointed at.
    server::Server& StartDemo(std::filesystem::path folder, int port = 0) {
        server::ServerOptions options = Options(std::move(folder));
        options.Mode = server::ServerOptions::Mode::Demo;
        options.Ports = {port};
        server::Server& demo = backEnds->Start(std::move(options));
        PointClientAt(demo);
        return demo;
    }

    // A call's outcome and record.
    template <class Record>
    std::pair<HttpResponseResult, std::optional<Record>>
    Ask(const std::function<void(HttpWrapper&, HttpWrapper::RecordCallback<Record>)>& call) {
        std::optional<std::pair<HttpResponseResult, std::optional<Record>>> outcome;
        call(Http(), [&](const HttpResponseResult& result, const std::optional<Record>& record) {
            outcome.emplace(result, record);
        });
        return Await(outcome);
    }

    // A device sign-in signed with the test key, whose session is then stored.
    QSession SignInDevice(const std::string& device) {
        const std::int64_t expires = std::chrono::duration_cast<std::chrono::seconds>(
                                         platform::Service<platform::Clock>().UtcNow().time_since_epoch())
                                         .count() +
                                     3600;
        AuthParams p;
        p.AuthType = AuthType::device_id;
        p.DeviceId = device;
        p.ExpiredAt = static_cast<int>(expires);
        p.RandomString = "abcdefghij";
        p.Confirmation = platform::Base64Encode(
            platform::Sha256("exp=" + std::to_string(expires) + "rnd=" + p.RandomString + "sub=" + p.DeviceId + Key));
        const SignedIn signedIn = SignInWith([&](HttpWrapper& http, auto done) { http.SignInDeviceId(p, done); });
        EXPECT_TRUE(signedIn.Result.Success);
        Preferences().SetSession(signedIn.Session);
        return signedIn.Session;
    }

    HttpResponseResult Send(const std::function<void(HttpWrapper&, ServerApi::ResultCallback)>& call) {
        std::optional<HttpResponseResult> outcome;
        call(Http(), [&](const HttpResponseResult& result) { outcome = result; });
        return Await(outcome);
    }

    // The recorded requests to one path, oldest first.
    std::vector<server::RecordedRequest> RequestsTo(std::string_view path) const {
        std::vector<server::RecordedRequest> found;
        for (server::RecordedRequest& request : server->Requests())
            if (request.Path == path)
                found.push_back(std::move(request));
        return found;
    }

    // Frames without time while the loopback works, and a frame of time now and then, with the work of other threads
    // finished, until `condition` holds or `limit` seconds of game time passed.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30) {
        for (double passed = 0; passed < limit; passed += Frame) {
            for (int i = 0; i < 50 && !condition(); ++i) {
                Step(1, 0);
                std::this_thread::yield();
            }
            if (condition())
                return true;
            FinishBackgroundWork();
            Step();
        }
        return condition();
    }

    // The bodies of the recorded requests to one path, oldest first.
    std::vector<std::string> Bodies(std::string_view path) const {
        std::vector<std::string> bodies;
        for (server::RecordedRequest& request : RequestsTo(path))
            bodies.push_back(std::move(request.Body));
        return bodies;
    }

    // The frames from the client on `topic` with `event` and `text`.
    int CountSent(const std::string& topic, const std::string& event, const std::string& text = {}) const {
        int count = 0;
        for (const server::RecordedFrame& frame : server->Frames())
            count += frame.Incoming && frame.Text.find(R"("topic":")" + topic + '"') != std::string::npos &&
                     frame.Text.find(R"("event":")" + event + '"') != std::string::npos &&
                     frame.Text.find(text) != std::string::npos;
        return count;
    }
    bool Sent(const std::string& topic, const std::string& event, const std::string& text = {}) const {
        return CountSent(topic, event, text) > 0;
    }

    // As the application starts: the licence terms of this version accepted, the realtime channels made and the
    // first scene loaded.
    ::testing::AssertionResult LoadFirstScene() {
        Preferences().SetLicenseTermsVersion(1);
        RealtimeChannels::Create();
        if (!platform::Service<platform::SceneManager>().LoadImmediate("start"))
            return ::testing::AssertionFailure() << "the scene \"start\" did not load";
        return ::testing::AssertionSuccess();
    }

    // Runs the frames, 0.05 s of game time each, until the scene `name` stands.
    ::testing::AssertionResult RunScenesUntil(const std::string& name) {
        auto& scenes = platform::Service<platform::SceneManager>();
        if (PumpUntil([&] {
                Advance(0.05);
                return scenes.CurrentName() == name;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still in \"" << scenes.CurrentName() << "\", not \"" << name << "\"";
    }

    // From the first scene, as the application starts, until the scene `name` stands.
    ::testing::AssertionResult RunFromFirstSceneUntil(const std::string& name) {
        if (::testing::AssertionResult loaded = LoadFirstScene(); !loaded)
            return loaded;
        return RunScenesUntil(name);
    }

    LocalBackEnds* backEnds = nullptr;
    server::Server* server = nullptr;
    std::vector<std::string> serverLog;
};

} // namespace qv::test
