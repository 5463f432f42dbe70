#include "tableplay/LocalBackEnd.h"

#include "app/ServerOption.h"
#include "platform/Engine.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Resources.h"
#include "platform/time/Clock.h"
#include "server/Server.h"
#include "server/ServerCommandLine.h"

#include <chrono>
#include <iostream>
#include <memory>

namespace qv::tableplay {

using namespace platform;

namespace {

class InProcessBackEnd : public FrameService {
public:
    explicit InProcessBackEnd(std::unique_ptr<server::Server> server) : _server(std::move(server)) {}
    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Poll)
            _server->Poll();
    }
    server::Server& Get() { return *_server; }

private:
    std::unique_ptr<server::Server> _server;
};

} // namespace

bool StartLocalBackEnd(std::string_view tool) {
    std::string error;
    const auto key = server::ReadDeviceSignInKey(Service<Resources>().Root() / "Quorvane/Settings.json", error);
    if (!key) {
        std::cerr << tool << ": " << error << '\n';
        return false;
    }
    server::ServerOptions options;
    options.DataFolder = Service<DataFolder>().Path() / "local-server";
    options.DeviceSignInKey = *key;
    options.Seconds = [] { return Service<Clock>().UnscaledTime(); };
    options.UnixTime = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(Service<Clock>().UtcNow().time_since_epoch()).count();
    };
    options.Log = [](const std::string&) {};
    auto started = server::Server::Start(std::move(options), error);
    if (!started) {
        std::cerr << tool << ": the local back end did not start: " << error << '\n';
        return false;
    }
    const int port = started->Ports().at(0);
    Engine::Current().Install<InProcessBackEnd>(std::make_unique<InProcessBackEnd>(std::move(started)));
    UseOnlyServer({.name = "local", .scheme = "http://", .host = "127.0.0.1", .port = port, .isDefault = true});
    return true;
}

server::Server* LocalBackEnd() {
    auto* backEnd = Engine::Current().Find<InProcessBackEnd>();
    return backEnd ? &backEnd->Get() : nullptr;
}

} // namespace qv::tableplay
