// Renders every scene of the client, and the extra views listed below, to DIR/NAME.png for a person to look at.
// Each picture comes from its own run of the client, as `quorvane --screenshot` makes it.

#include "app/Client.h"
#include "app/CommandLine.h"
#include "app/Content.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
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

struct Shot {
    std::string Name;
    std::string Scene;
    int Frames = 40;
    std::vector<std::string> Options; // Further options of the client.
    bool DemoServer = false;          // Against a local back end in demo mode, which this program runs.
    bool DevelopmentControls = false; // The back end ends a game at once when asked.
    std::string OnlineUser;           // The id of a seeded user whose socket stays open meanwhile.
};

// Each goes the real way from "start" and ends its run itself once its view stands; its frames are only a bound.
constexpr int OnlineFrames = 3600;

// Views that need more than a scene's opening frames, or fewer. A scene not named here is shot after 40 frames as
// itself.
const std::vector<Shot> kExtraShots = {
    {"cards", "table demo", 40},
    {"store-chips", "store chips demo", 60},
    {"store-skins-pane", "store skins pane demo", 40},
    {"store-skins-boosters", "store skins pane demo", 40},
    {"store-gems", "store gems demo", 40},
    {"store-ad-countdown", "store ad countdown demo", 60},
    {"ads-reward-obtained", "ads reward obtained demo", 40},
    {"boosters", "boosters demo", 60},
    {"boosters-block", "boosters block demo", 40},
    {"score-list-simple-demo", "score list simple demo", 30},
    {"score-list-standard-demo", "score list standard demo", 30},
    {"score-list-alt-demo", "score list alt demo", 30},
    {"score-list-four-lines-demo", "score list four lines demo", 30},
    {"score-list-alt-falls-demo", "score list alt falls demo", 30},
    {"score-table-demo", "score table demo", 30},
    {"hand", "table demo", 40},
    {"deal", "table demo", 200, {}},
    {"seats", "table seats demo", 60},
    // Gifts 1.1 s into their flights, a smile 1 s after it came; both start 0.1 s into the scene.
    {"chat-gift-flights-demo", "chat gift flights demo", 73},
    {"chat-smile-demo", "chat smile demo", 67},
    {"podium-prepare-demo", "podium prepare demo", 40},
    {"podium-promo-start-demo", "podium promo start demo", 20},
    {"podium-promo-win-demo", "podium promo win demo", 20},
    {"podium-promo-lose-demo", "podium promo lose demo", 20},
    {"podium-rating-demo", "podium rating demo", 220},
    {"podium-rating-bar-mid-count", "podium rating demo", 135},
    {"podium-deflation-demo", "podium deflation demo", 220},
    {"podium-free-room-demo", "podium free room demo", 220},
    {"podium-single-player-demo", "podium single player demo", 220},
    {"podium-score-list-demo", "podium score list demo", 240},
    {"podium-promo-clips-loading", "podium promo clips demo", 30},
    {"podium-promo-clips-win", "podium promo clips demo", 120},
    {"podium-view-demo", "podium view demo", 60},
    {"podium-view-free-room-demo", "podium view free room demo", 60},
    {"game-play", "game play", 720, {"--single-player"}}, // The dealt table of a new offline game.
    // The table's popups, each opened 11 s into a new offline game.
    {"game-play-profile", "game play profile demo", 720},
    {"game-play-photo-viewer", "game play photo viewer demo", 720},
    {"game-play-no-chips", "game play no chips demo", 720},
    {"game-play-no-gems", "game play no gems demo", 720},
    {"game-play-store", "game play store demo", 720, {}, true},
    {"game-play-gifts-settings", "game play gifts settings demo", 720},
    {"content-packs-demo", "content packs demo", 150, {}, true},
    // Against the local back end from the first scene on, as the device's user.
    {"chat-phrases-online", "chat phrases online", OnlineFrames, {}, true},
    {"chat-phrase-sent-online", "chat phrase sent online", OnlineFrames, {}, true},
    {"chat-smiles-online", "chat smiles online", OnlineFrames, {}, true},
    {"chat-smile-sent-online", "chat smile sent online", OnlineFrames, {}, true},
    {"podium-ad-offer", "podium ad offer", OnlineFrames, {}, true, true},
    {"podium-ad-bonus", "podium ad bonus", OnlineFrames, {}, true, true},
    {"room-invite-online-friends", "room invite online friends", OnlineFrames, {}, true, false, "1"},
    {"start", "start", 20},
    {"start-terms", "start terms demo", 40},
    {"authorization", "authorization", 20},
    {"authorization-login", "authorization login demo", 60},
    {"authorization-register", "authorization register demo", 60},
    {"recover-profile", "recover profile demo", 40},
    {"auth-error10", "auth error10 demo", 40},
    {"update-client", "update client demo", 40},
    {"welcome", "welcome demo", 40},
    {"authorization-countries", "authorization countries demo", 60},
    {"pick-flag", "pick flag demo", 20},
    // The menu of a signed-in user; the scene's own picture would show the way to "authorization".
    {"main-menu", "menu full demo", 40},
    {"menu-home", "menu home demo", 40},
    {"menu-select-game", "menu select game demo", 40},
    {"menu-select-game-rating", "menu select game rating demo", 40},
    {"menu-select-game-rooms", "menu select game rooms demo", 40},
    {"menu-select-game-single", "menu select game single demo", 40},
    {"menu-single-player", "menu single player demo", 40},
    {"menu-profile-open", "menu profile open demo", 40},
    {"menu-loading", "menu loading demo", 20},
    {"auto-room", "auto room demo", 40},
    {"auto-room-loading", "auto room loading demo", 150}, // The transition at its frame 148.
    {"no-session", "no session demo", 40},
    {"no-connection", "no connection demo", 40},
    {"rate-us", "rate us demo", 40},
    {"room-create", "room create demo", 40},
    {"room-list", "room list demo", 40},
    {"room-waiting-owner", "room waiting owner demo", 40},
    {"invite-options", "invite options demo", 40},
    {"pin-pad", "pin pad demo", 20},
    {"room-rules", "room rules demo", 20},
    {"room-join-error", "room join error demo", 20},
    {"invite-friends", "invite friends demo", 20},
    {"currency-bar", "currency bar demo", 20},
    {"currency-flight", "currency flight demo", 70}, // Mid-flight: the chips leave 0.4 s into the scene.
    {"no-gems", "no gems demo", 30},
    {"skins-tables", "skins tables demo", 40},
    {"skins-decks", "skins decks demo", 40},
    {"skins-card-backs", "skins card backs demo", 40},
    {"skins-frames", "skins frames demo", 40},
    {"frame-preview", "frame preview demo", 70}, // The preview opens 0.2 s into the scene and takes 0.7 s.
    {"menu-profile", "menu profile demo", 40},
    {"menu-achievements-open", "menu achievements open demo", 80},
    {"profile-own", "profile own demo", 160, {}, true},
    {"profile-other-promo", "profile other promo demo", 160, {}, true},
    {"profile-placeholder", "profile placeholder demo", 30},
    {"achievements-list", "achievements list demo", 30},
    {"achievement-detail", "achievement detail demo", 40},
    {"achievement-popup", "achievement popup demo", 40},
    {"cups-list", "cups list demo", 60, {}, true},
    {"friends-chat", "friends chat demo", 40},
    {"profile-gameplay", "profile gameplay demo", 160, {}, true},
    {"profile-gameplay-53", "profile gameplay 53 demo", 170, {}, true},
    {"profile-wide", "profile wide demo", 30},
    {"achievement-description", "achievement description demo", 40},
    {"gifts-list", "gifts list demo", 170, {}, true},
    {"gift-detail", "gift detail demo", 170, {}, true},
    {"pick-gift", "pick gift demo", 170, {}, true},
    {"pick-gift-purchase", "pick gift purchase demo", 180, {}, true},
    {"delete-profile", "delete profile demo", 30},
    {"profile-deleted", "profile deleted demo", 30},
    {"ad-overlay", "ad overlay demo", 40},
    {"toasts", "toasts demo", 40},
    {"toast-invite-table", "toast invite table demo", 720},
    {"obtain-reward", "obtain reward demo", 40},
    {"mini-wallet", "mini wallet demo", 40},
    {"recharge-title", "recharge title demo", 40},
    {"recharge-countdown", "recharge countdown demo", 40},
    {"friends-list", "friends list demo", 40},
    {"friends-card", "friends card demo", 50},
    {"friend-card", "friends card demo", 50},
    {"friend-card-history", "friend card history demo", 50},
    {"friend-options", "friend options demo", 40},
    {"friends-invites", "friends invites demo", 40},
    {"invite-info", "invite info demo", 50},
    {"friends-privacy", "friends privacy demo", 40},
    {"friends-terminal", "friends terminal demo", 40},
    {"gifts-settings", "gifts settings demo", 30},
    {"virtual-gifts-settings", "gifts settings demo", 30},
    {"gifts-settings-warning", "gifts settings warning demo", 40},
    {"friends-empty", "friends empty demo", 40},
    {"menu-friends-badge", "menu friends badge demo", 30},
    {"tops-all", "tops all demo", 40},
    {"tops-month", "tops month demo", 40},
    {"tops-day", "tops day demo", 40},
    {"hall-of-fame", "hall of fame demo", 40},
    {"settings", "settings demo", 40},
    {"settings-profile-edit", "settings profile edit demo", 40},
    {"settings-gifts-warning", "settings gifts warning demo", 40},
};

// A channel socket of a user to a local back end, open on a thread of its own while it lives, so that the user is
// online; it joins the lobby and answers nothing.
class OnlineSocket {
public:
    OnlineSocket(int port, const std::string& userId, const std::string& token) {
        _thread = std::thread([this, port, target = "/socket/websocket?user_id=" + userId + "&access_token=" + token] {
            namespace beast = boost::beast;
            namespace asio = boost::asio;
            asio::io_context io;
            beast::websocket::stream<asio::ip::tcp::socket> socket(io);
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
            std::function<void(beast::error_code, std::size_t)> read = [&](beast::error_code failed, std::size_t) {
                frames.clear();
                if (!failed)
                    socket.async_read(frames, read);
            };
            socket.async_read(frames, read);
            auto heartbeat = std::chrono::steady_clock::now();
            int ref = 1;
            while (!_stop) {
                io.run_for(std::chrono::milliseconds(50));
                if (std::chrono::steady_clock::now() - heartbeat > std::chrono::seconds(20)) {
                    heartbeat = std::chrono::steady_clock::now();
                    socket.write(asio::buffer(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":")" +
                                              std::to_string(++ref) + "\"}"),
                                 error);
                }
            }
            socket.next_layer().close(error);
            io.run_for(std::chrono::milliseconds(50));
        });
    }
    ~OnlineSocket() {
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
        if (const auto settings = qv::server::FindSettings(std::filesystem::read_symlink("/proc/self/exe", noLink)))
            if (const auto key = qv::server::ReadDeviceSignInKey(*settings, error))
                options.DeviceSignInKey = *key;
        _server = qv::server::Server::Start(std::move(options), error);
        if (!_server) {
            std::cerr << "screens: the local back end did not start: " << error << '\n';
            return;
        }
        const std::string token = shot.OnlineUser.empty() ? "" : _server->TokenFor(shot.OnlineUser);
        _thread = std::thread([this] {
            while (!_stop)
                _server->RunFor(std::chrono::milliseconds(5));
        });
        if (!shot.OnlineUser.empty())
            _online.emplace(_server->Ports().at(0), shot.OnlineUser, token);
    }
    ~DemoServer() {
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
    const qv::platform::Engine engine;
    qv::RegisterContent();
    return Service<qv::platform::SceneManager>().Names();
}

// "popups demo" becomes "popups-demo".
std::string FileName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
    return name;
}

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
    if (!arguments.empty() && arguments[0] == "--language") {
        if (arguments.size() < 2)
            return Usage(std::cerr, 2);
        language = {"--language", arguments[1]};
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

    std::vector<Shot> shots;
    for (const std::string& scene : SceneNames())
        shots.push_back({FileName(scene), scene});
    // An extra view of the same name replaces the scene's own picture.
    std::erase_if(shots, [](const Shot& shot) {
        return std::any_of(kExtraShots.begin(), kExtraShots.end(),
                           [&](const Shot& extra) { return extra.Name == shot.Name; });
    });
    shots.insert(shots.end(), kExtraShots.begin(), kExtraShots.end());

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
        line.insert(line.end(), language.begin(), language.end());
        std::optional<DemoServer> server;
        if (shot.DemoServer) {
            const auto serverData = std::filesystem::path(std::getenv("QUORVANE_DATA_DIR")) / "screens-server";
            std::filesystem::create_directories(serverData, error);
            server.emplace(serverData, shot);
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
