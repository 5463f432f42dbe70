// Renders every scene of the client, and the extra views of Shots.h, to DIR/NAME.png for a person to look at.
// Each picture comes from its own run of the client, as `quorvane --screenshot` makes it.

#include "app/Client.h"
#include "app/CommandLine.h"
#include "app/Content.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "screens/Shots.h"
#include "server/Server.h"
#include "server/ServerCommandLine.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using qv::platform::Service;
using qv::screens::Shot;

// A channel socket of a user to a local back end, open on a thread of its own while it lives, so that the user is
// online; it joins the lobby and answers nothing.
class OnlineSocket {
public:
    OnlineSocket(int port, const std::string& userId, const std::string& token) {
        // The constructor returns before the socket is open, and a failure to open reaches only
        // the error output. `target` is built here and kept by value, because the thread goes on
        // after the constructor's parameters are gone.
        _thread = std::thread([this, port, target = "/socket/websocket?user_id=" + userId + "&access_token=" + token] {
            namespace beast = boost::beast;
            namespace asio = boost::asio;
            asio::io_context io;
            beast::websocket::stream<asio::ip::tcp::socket> socket(io);
            // One error code runs through connect, handshake and join, and each step is tried only
            // if those before it succeeded, so the message below tells of the first failure.
            beast::error_code error;
            socket.next_layer().connect({asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)},
                                        error);
            if (!error)
                socket.handshake("127.0.0.1:" + std::to_string(port), target, error);
            if (!error)
                socket.write(
                    asio::buffer(std::string(R"({"topic":"lobby","event":"phx_join","payload":{},"ref":"1"})")), error);
            if (error) {
                std::cerr << "screens: the user's socket did not open: " << error.message() << '\n';
                return;
            }
            beast::flat_buffer frames;
            // Reads without end: the handler drops what came and starts the next read, until one
            // fails. It holds `frames`, `socket` and itself by reference, so all three must
            // outlive every run of `io`.
            std::function<void(beast::error_code, std::size_t)> read = [&](beast::error_code failed, std::size_t) {
                frames.clear();
                if (!failed)
                    socket.async_read(frames, read);
            };
            socket.async_read(frames, read);
            auto heartbeat = std::chrono::steady_clock::now();
            // The join above used ref "1", so the first heartbeat goes out with "2".
            int ref = 1;
            while (!_stop) {
                // Short slices let the loop notice `_stop` within about 50 ms while reads go on
                // between the heartbeats, which are 20 s apart.
                io.run_for(std::chrono::milliseconds(50));
                if (std::chrono::steady_clock::now() - heartbeat > std::chrono::seconds(20)) {
                    heartbeat = std::chrono::steady_clock::now();
                    socket.write(asio::buffer(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":")" +
                                              std::to_string(++ref) + "\"}"),
                                 error);
                }
            }
            // Closing cancels the pending read. The short run after it lets the handler take that
            // error, and so start no new read, while the locals it refers to still exist.
            socket.next_layer().close(error);
            io.run_for(std::chrono::milliseconds(50));
        });
    }
    ~OnlineSocket() {
        // The thread uses `_stop`, so it must have ended before the members go. It looks at the
        // flag only once the socket is open, so the join also waits for an opening still under
        // way.
        _stop = true;
        if (_thread.joinable())
            _thread.join();
    }

private:
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

// A local back end in demo mode on a free port, served on a thread of its own while it lives. It checks the device's
// sign-in with the key of the client's settings, as the program does.
class DemoServer {
public:
    DemoServer(const std::filesystem::path& folder, const Shot& shot) {
        qv::server::ServerOptions options;
        options.DataFolder = folder;
        options.Log = [](const std::string&) {};
        options.DevelopmentControls = shot.DevelopmentControls;
        std::error_code noLink;
        std::string error;
        // With `noLink` given, an unreadable link yields an empty path instead of an exception.
        // Without settings or a key the option keeps its default, and the start is tried all the
        // same.
        if (const auto settings = qv::server::FindSettings(std::filesystem::read_symlink("/proc/self/exe", noLink)))
            if (const auto key = qv::server::ReadDeviceSignInKey(*settings, error))
                options.DeviceSignInKey = *key;
        _server = qv::server::Server::Start(std::move(options), error);
        // On failure `_server` stays null and neither thread is started, which is why `Url` and
        // the destructor check first.
        if (!_server) {
            std::cerr << "screens: the local back end did not start: " << error << '\n';
            return;
        }
        // The token is taken before the thread below begins to run the server.
        const std::string token = shot.OnlineUser.empty() ? "" : _server->TokenFor(shot.OnlineUser);
        _thread = std::thread([this] {
            while (!_stop)
                _server->RunFor(std::chrono::milliseconds(5));
        });
        // The handshake needs a server that is being run, so the user's socket comes after the
        // serving thread.
        if (!shot.OnlineUser.empty())
            _online.emplace(_server->Ports().at(0), shot.OnlineUser, token);
    }
    ~DemoServer() {
        // The user's socket closes first, while the back end is still served. Then the serving
        // thread ends, and only after that is `_server` destroyed, as the thread calls into it
        // until the join.
        _online.reset();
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
    std::optional<OnlineSocket> _online;
};

std::vector<std::string> SceneNames() {
    // Nothing uses this variable by name, but it must live until the names are fetched. They are
    // returned by value and so outlast it.
    const qv::platform::Engine engine;
    qv::RegisterContent();
    return Service<qv::platform::SceneManager>().Names();
}

// Returns `code` so that `main` can print and leave in one statement: 0 on standard output for
// help, 2 on the error output for a wrong call.
int Usage(std::ostream& out, int code) {
    out << "Usage: screens [--language ru|en|ka] DIR [NAME...]\n"
           "Writes DIR/NAME.png for every scene and extra view, or only for the names given, in the language given\n"
           "(default: the one the client would choose).\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h"))
        return Usage(std::cout, 0);
    std::vector<std::string> language;
    // The option counts only in first place; further on the word would be taken for DIR or a
    // view's name.
    if (!arguments.empty() && arguments[0] == "--language") {
        if (arguments.size() < 2)
            return Usage(std::cerr, 2);
        language = {"--language", arguments[1]};
        // The client's own parser checks the language before any folder is made, so a bad one ends
        // the program once instead of failing every view.
        if (const std::string error = qv::CommandLine::Parse(language).Error; !error.empty()) {
            std::cerr << "screens: " << error << '\n';
            return 2;
        }
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty())
        return Usage(std::cerr, 2);

    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    // A folder that already exists is no error, so a second run writes into the same one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "screens: cannot make \"" << folder.string() << "\": " << error.message() << '\n';
        return 1;
    }

    // Pictures of a new user's client, whatever the data of this machine's user holds.
    std::filesystem::path madeData;
    // `madeData` stays empty when the caller has set the variable. All views then share the
    // caller's folder, and nothing in it is removed at the end.
    if (!std::getenv("QUORVANE_DATA_DIR")) {
        // `mkdtemp` writes the chosen name over the six X's, so the string must be one that can be
        // changed.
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
        // Names are compared whole with the view's name, not its scene: "deal" picks that view,
        // "table demo" picks none.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.Name) == wanted.end())
            continue;
        // Each picture from a new user's client: what one run stored (accepted terms, a profile) is not in the next.
        if (!madeData.empty()) {
            const std::filesystem::path own = madeData / shot.Name;
            std::filesystem::create_directories(own, error);
            setenv("QUORVANE_DATA_DIR", own.c_str(), 1);
        }
        const std::string path = (folder / (shot.Name + ".png")).string();
        // For "podium-rating-bar-mid-count" this gives --screenshot
        // DIR/podium-rating-bar-mid-count.png --scene "podium rating demo" --frames 135, followed
        // by the view's own options and the language, if one was given.
        std::vector<std::string> line = {"--screenshot", path,       "--scene",
                                         shot.Scene,     "--frames", std::to_string(shot.Frames)};
        line.insert(line.end(), shot.Options.begin(), shot.Options.end());
        line.insert(line.end(), language.begin(), language.end());
        // Declared inside the loop, so the back end outlives the client's run and is gone before
        // the next view starts its own.
        std::optional<DemoServer> server;
        if (shot.DemoServer) {
            // The variable is set by now, by the caller or above, so `getenv` does not return null
            // here.
            const auto serverData = std::filesystem::path(std::getenv("QUORVANE_DATA_DIR")) / "screens-server";
            std::filesystem::create_directories(serverData, error);
            server.emplace(serverData, shot);
            line.insert(line.end(), {"--server", server->Url()});
        }
        // A failed view is counted and the rest still run. Paths of finished pictures go to
        // standard output, failures to the error output.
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
    // Both counts are 0 only when the names given matched no view, since each view that is run
    // raises one of them.
    if (written == 0 && failures == 0) {
        std::cerr << "screens: no view is named so\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
