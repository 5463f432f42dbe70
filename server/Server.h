#pragma once

#include "platform/data/Json.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::server {

class Store;

struct ServerOptions {
    enum class Mode { Demo, Scripted };

    std::vector<int> Ports = {0}; // 0: a free one.
    std::filesystem::path DataFolder;
    Mode Mode = Mode::Demo;
    int PasswordRounds = 600000;
    std::string MinClientVersion;
    std::string DeviceSignInKey;
    std::string Version = "1.0.0";
    int LicenseTermsVersion = 1;
    // "gameplay:finish_game" and "custom_room:debug_start" are taken in demo mode too (for pictures of a game's end);
    // scripted mode always takes them.
    bool DevelopmentControls = false;

    // How long a client may leave an answer or a frame unread, and how much of its socket's frames may wait.
    struct Limits {
        double Answer = 10; // Seconds, HTTP.
        double Frame = 20;  // Seconds, socket.
        std::size_t Unsent = 4 << 20;
    };
    Limits Limit;

    // The only times the server reads: seconds on a steady clock, and Unix seconds. By default the system's.
    std::function<double()> Seconds;
    std::function<std::int64_t()> UnixTime;
    // One line a request: method, path, status. By default standard error.
    std::function<void(const std::string&)> Log;
};

// What a scripted server does with a request for a path.
struct ScriptedAnswer {
    enum class Action { Answer, Drop, Stall };
    Action Do = Action::Answer;
    int Status = 200;
    std::string Body;
    double Delay = 0; // Seconds before the answer goes.
};

struct RecordedRequest {
    std::string Method;
    std::string Target; // As sent.
    std::string Path;   // Without the query and the doubled slash.
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct RecordedFrame {
    int Socket; // Numbered from 1 in the order of the connections.
    bool Incoming;
    std::string Text;
};

// The local back end: HTTP, the channel socket at /socket/websocket and the "PING\n" probe on every port of
// 127.0.0.1, one thread, one store. It works only inside `Poll` or `RunFor`.
class Server {
public:
    // None, with `error` saying why, when a port or the data folder cannot be had.
    static std::unique_ptr<Server> Start(ServerOptions options, std::string& error);
    ~Server();

    const std::vector<int>& Ports() const;
    std::string Url(int index = 0) const; // "http://127.0.0.1:PORT/"

    // Does what is ready, without waiting.
    void Poll();
    // Waits for work up to `duration`.
    void RunFor(std::chrono::milliseconds duration);

    Store& Data();
    // The rating rooms and games.
    class Games& Rating();

    // Scripted mode. Requests and frames are recorded only in it.
    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedFrame> Frames() const;
    void ForgetRecorded(); // The requests and frames recorded so far.
    void Answer(const std::string& path, ScriptedAnswer answer);
    // The path is served as in demo mode again.
    void ClearAnswer(const std::string& path);
    // The reply payload to a topic's event ({"status", "response"}).
    void AnswerEvent(const std::string& topic, const std::string& event, platform::Json payload);
    // The faults and pushes act on the sockets of every port, or of the one given.
    void Push(const std::string& frame, std::optional<int> port = {}); // To every open socket.
    // "phx_error" to the sockets that joined the topic, which must join again.
    void FailTopic(const std::string& topic, std::optional<int> port = {});
    void CloseSockets(std::uint16_t code = 1000, std::optional<int> port = {});
    void DropSockets(std::optional<int> port = {});  // Without a closing handshake.
    void StallSockets(std::optional<int> port = {}); // They read, send and answer nothing more, pings included.
    void MuteSockets(std::optional<int> port = {});  // They send no frame, but read and answer pings.
    // Every frame the sockets send from now on waits so long; 0 for none.
    void DelayFrames(double seconds, std::optional<int> port = {});
    void RefuseUpgrades(int status, std::optional<int> port = {}); // 0 accepts them again.
    enum class Probe { Answer, Close, Hang };
    void SetProbe(Probe probe);
    int OpenSockets(std::optional<int> port = {}) const;

    // A valid access token of the user, as a sign-in would give.
    std::string TokenFor(const std::string& userId) const;
    // A revoked token is refused from now on; false for a token that is not valid anyway.
    bool RevokeToken(const std::string& token);
    // Every sign-in and token check of a banned user is refused with 401 and code 10.
    void BanUser(const std::string& userId, bool banned = true);

    // A frame on "lobby" to each socket of the user that has joined it. Every mode.
    void NotifyUser(const std::string& userId, const std::string& event, const platform::Json& payload);
    // "notification:" + `type` on the user's lobby, whose "notification_data" is `fields` with the type and the next
    // "ref".
    void PushNotification(const std::string& userId, const std::string& type, platform::Json fields);
    // Rewards and friend invitation links of the store's users.
    class SocialApi& Social();
    class ValuableGiftsApi& ValuableGifts();
    class FriendsApi& Friends();

    struct Impl;

private:
    explicit Server(std::unique_ptr<Impl> impl);
    template <class Action>
    void Each(std::optional<int> port, Action action);
    std::unique_ptr<Impl> _impl;
};

} // namespace qv::server
