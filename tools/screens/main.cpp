// Renders every scene of the client, and the extra views of Shots.h, to DIR/NAME.png for a person to look at.
// Each picture comes from its own run of the client, as `quorvane --screenshot` makes it.

#include "app/Client.h"
#include "app/Content.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "screens/Shots.h"
#include "server/Server.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using qv::platform::Service;
using qv::screens::Shot;

// A local back end in demo mode on a free port, served on a thread of its own while it lives.
class DemoServer {
public:
    explicit DemoServer(const std::filesystem::path& folder) {
        qv::server::ServerOptions options;
        options.DataFolder = folder;
        options.Log = [](const std::string&) {};
        std::string error;
        _server = qv::server::Server::Start(std::move(options), error);
        if (!_server) {
            std::cerr << "screens: the local back end did not start: " << error << '\n';
            return;
        }
        _thread = std::thread([this] {
            while (!_stop)
                _server->RunFor(std::chrono::milliseconds(5));
        });
    }
    ~DemoServer() {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
    }

    // Empty when it did not start.
    std::string Url() const { return _server ? _server->Url() : std::string(); }

private:
    std::unique_ptr<qv::server::Server> _server;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

std::vector<std::string> SceneNames() {
    const qv::platform::Engine engine;
    qv::RegisterContent();
    return Service<qv::platform::SceneManager>().Names();
}

int Usage(std::ostream& out, int code) {
    out << "Usage: screens DIR [NAME...]\n"
           "Writes DIR/NAME.png for every scene and extra view, or only for the names given.\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage(std::cerr, 2);
    if (arguments[0] == "--help" || arguments[0] == "-h")
        return Usage(std::cout, 0);

    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "screens: cannot make \"" << folder.string() << "\": " << error.message() << '\n';
        return 1;
    }

    // Pictures of a new user's client, whatever the data of this machine's user holds.
    std::filesystem::path madeData;
    if (!std::getenv("QUORVANE_DATA_DIR")) {
        std::string temp = (std::filesystem::temp_directory_path() / "quorvane-screens-XXXXXX").string();
        if (!mkdtemp(temp.data())) {
            std::cerr << "screens: cannot make a data folder in " << std::filesystem::temp_directory_path() << '\n';
            return 1;
        }
        setenv("QUORVANE_DATA_DIR", temp.c_str(), 1);
        madeData = temp;
    }

    const std::vector<Shot> shots = qv::screens::EveryShot(SceneNames());

    const std::vector<std::string> wanted(arguments.begin() + 1, arguments.end());
    int failures = 0;
    int written = 0;
    for (const Shot& shot : shots) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.Name) == wanted.end())
            continue;
        const std::string path = (folder / (shot.Name + ".png")).string();
        std::vector<std::string> line = {"--screenshot", path,       "--scene",
                                         shot.Scene,     "--frames", std::to_string(shot.Frames)};
        line.insert(line.end(), shot.Options.begin(), shot.Options.end());
        std::optional<DemoServer> server;
        if (shot.DemoServer) {
            const auto serverData = std::filesystem::path(std::getenv("QUORVANE_DATA_DIR")) / "screens-server";
            std::filesystem::create_directories(serverData, error);
            server.emplace(serverData);
            line.insert(line.end(), {"--server", server->Url()});
        }
        if (qv::RunClient(line) == 0) {
            std::cout << path << '\n';
            ++written;
        } else {
            std::cerr << "screens: " << shot.Name << " failed\n";
            ++failures;
        }
    }
    if (!madeData.empty())
        std::filesystem::remove_all(madeData, error);
    if (written == 0 && failures == 0) {
        std::cerr << "screens: no view is named so\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
