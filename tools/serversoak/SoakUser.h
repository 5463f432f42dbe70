#pragma once

#include "engine/bots/Stupid2Strategy.h"
#include "engine/model/GameCommand.h"
#include "platform/data/Json.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace qv::serversoak {

// How a client behaves.
enum class Kind {
    Player,    // Plays rating games and looks at profiles and tops between them.
    Host,      // Opens rooms with a passcode, waits in them and closes them.
    Deaf,      // Joins a game and never reads its socket.
    Slow,      // Reads a frame now and then, and sends its HTTP requests a byte at a time.
    Garbage,   // Sends frames and requests that are no protocol.
    Guesser,   // Guesses the passcodes of rooms and the password of an account.
    Spender,   // Spends its chips on gifts while its seat waits for the game, then plays it.
};
const char* Name(Kind kind);
inline bool Behaves(Kind kind) {
    return kind == Kind::Player || kind == Kind::Host;
}

// What the clients share: where the back end is, and what they note for the checks.
struct Shared {
    using Clock = std::chrono::steady_clock;
    boost::asio::ip::tcp::endpoint Server;
    double Speed = 1;
    std::map<std::string, int> Prices; // Of the store's gifts, in chips.
    std::vector<std::string> Users;    // Every client's user id, for gifts.
    std::string GuessedEmail;          // The account whose password the guessers try.
    std::atomic<bool> Stopping = false;

    std::mutex Lock; // Of what follows.
    std::vector<double> Latencies;          // Milliseconds, of the clients that behave...
    std::vector<int> Minutes;               // ...and the minute of the run each came in.
    Clock::time_point Began = Clock::now();
    std::map<std::string, long> Spent;      // Chips the back end took for purchases, by user.
    std::map<std::string, long> Refilled;   // Chips it gave by refills, by user.
    std::vector<std::string> Faults;
    int Waited = 0;
    int Guessed = 0;
    int Refused = 0; // Legal moves of the clients that behave that were refused.

    void Fault(const std::string& what) {
        std::lock_guard lock(Lock);
        if (Faults.size() < 50)
            Faults.push_back(what);
    }
};

// One client over loopback, on a strand of the clients' io_context: an HTTP connection kept alive while the back end
// keeps it, and a channel socket.
class SoakUser : public std::enable_shared_from_this<SoakUser> {
public:
    SoakUser(boost::asio::io_context& io, Shared& shared, std::string userId, std::string token, Kind kind,
             std::uint64_t seed);

    void Start();
    void Stop();
    Kind Of() const { return _kind; }

private:
    using Done = std::function<void(int status, const platform::Json& body)>;
    using Replied = std::function<void(const platform::Json& payload)>;
    using Clock = std::chrono::steady_clock;

    // HTTP, one call at a time; a form body for a POST.
    void Call(boost::beast::http::verb verb, std::string target, std::string form, Done done);
    void NextCall();
    void SendCall(bool fresh);
    void Answered(boost::beast::error_code error, bool fresh);

    // The socket.
    void OpenSocket(std::function<void()> opened);
    void Read();
    void Write(std::string text);
    void Flush();
    void Push(const std::string& topic, const std::string& event, platform::Json payload, Replied replied = {});
    void OnFrame(const std::string& text);
    void Heartbeat();

    void After(double seconds, std::function<void()> then);
    double Think(double low, double high); // Wall seconds, drawn.
    void Note(Clock::time_point since);

    // The behaviours.
    void Idle();
    void Browse(int calls, std::function<void()> then);
    void PlayRating();
    void InRoom(const std::string& roomId);
    void InGame(const std::string& gameId);
    void AskUnread(const std::string& topic);
    void OnCommand(const GameCommand& command);
    void GameOver();
    void HostRoom();
    void Spend(std::function<void()> then);
    void Guess();
    void GuessRoom(const std::string& roomId, int tries);
    void SendGarbage();
    void SlowRequest();
    void Drip(const std::shared_ptr<boost::asio::ip::tcp::socket>& socket, std::size_t at);

    boost::asio::strand<boost::asio::io_context::executor_type> _strand;
    Shared& _shared;
    std::string _userId;
    std::string _bearer;
    std::string _token;
    Kind _kind;
    std::mt19937_64 _random;
    bool _stopped = false;

    struct Pending {
        boost::beast::http::verb Verb;
        std::string Target;
        std::string Form;
        Done Then;
        bool Retried = false;
    };
    std::deque<Pending> _calls;
    bool _calling = false;
    Clock::time_point _callStart;
    Clock::time_point _lastUse;
    boost::beast::tcp_stream _http;
    boost::beast::flat_buffer _httpBuffer;
    std::shared_ptr<boost::beast::http::request<boost::beast::http::string_body>> _request;
    std::shared_ptr<boost::beast::http::response<boost::beast::http::string_body>> _response;

    std::unique_ptr<boost::beast::websocket::stream<boost::beast::tcp_stream>> _ws;
    std::deque<std::unique_ptr<boost::beast::websocket::stream<boost::beast::tcp_stream>>> _retired;
    boost::beast::flat_buffer _wsBuffer;
    std::deque<std::string> _outbox;
    bool _writing = false;
    bool _open = false;
    int _ref = 0;
    std::map<std::string, std::pair<Clock::time_point, Replied>> _replies; // By ref.
    boost::asio::steady_timer _heartbeat;

    std::string _roomId;
    std::string _gameId;
    std::string _answered; // The turn answered last.
    Stupid2Strategy _strategy;
    bool _playing = false;
};

} // namespace qv::serversoak
