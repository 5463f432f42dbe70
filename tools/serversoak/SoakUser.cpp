#include "serversoak/SoakUser.h"

#include "core/records/json/JsonNode.h"
#include "gamesoak/SeatMoves.h"
#include "server/Channels.h"

namespace qv::serversoak {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using platform::Json;

namespace {

constexpr double HeartbeatEvery = 15; // Seconds of the back end's clock, which drops a socket silent for 60.

std::string Form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty())
            form += '&';
        form += name;
        form += '=';
        for (const unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
                form += static_cast<char>(c);
            } else {
                static constexpr char Hex[] = "0123456789ABCDEF";
                form += '%';
                form += Hex[c >> 4];
                form += Hex[c & 15];
            }
        }
    }
    return form;
}

} // namespace

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::Player:
        return "playing";
    case Kind::Host:
        return "hosting rooms";
    case Kind::Deaf:
        return "never reading";
    case Kind::Slow:
        return "slow";
    case Kind::Garbage:
        return "sending garbage";
    case Kind::Guesser:
        return "guessing passcodes";
    case Kind::Spender:
        return "spending while waiting";
    }
    return "?";
}

SoakUser::SoakUser(asio::io_context& io, Shared& shared, std::string userId, std::string token, Kind kind,
                   std::uint64_t seed)
    : _strand(asio::make_strand(io)), _shared(shared), _userId(std::move(userId)), _bearer("Bearer " + token),
      _token(std::move(token)), _kind(kind), _random(seed), _http(_strand), _heartbeat(_strand) {}

void SoakUser::Start() {
    asio::post(_strand, [self = shared_from_this()] {
        switch (self->_kind) {
        case Kind::Player:
        case Kind::Spender:
        case Kind::Slow:
            self->OpenSocket([self] {
                self->Push("lobby", "phx_join", Json::object());
                self->Browse(2, [self] { self->PlayRating(); });
            });
            if (self->_kind == Kind::Slow)
                self->SlowRequest();
            break;
        case Kind::Host:
            self->OpenSocket([self] {
                self->Push("lobby", "phx_join", Json::object());
                self->HostRoom();
            });
            break;
        case Kind::Deaf:
            self->OpenSocket([self] {
                self->Push("lobby", "phx_join", Json::object());
                self->PlayRating();
            });
            break;
        case Kind::Garbage:
            self->SendGarbage();
            break;
        case Kind::Guesser:
            self->OpenSocket([self] { self->Guess(); });
            break;
        }
    });
}

void SoakUser::Stop() {
    asio::post(_strand, [self = shared_from_this()] {
        self->_stopped = true;
        // What waits for an answer holds the client: let it go.
        self->_replies.clear();
        self->_calls.clear();
        beast::error_code ignored;
        self->_http.socket().close(ignored);
        if (self->_ws)
            beast::get_lowest_layer(*self->_ws).socket().close(ignored);
        self->_heartbeat.cancel();
    });
}

double SoakUser::Think(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

void SoakUser::After(double seconds, std::function<void()> then) {
    auto timer = std::make_shared<asio::steady_timer>(_strand, std::chrono::duration_cast<Clock::duration>(
                                                                   std::chrono::duration<double>(seconds)));
    timer->async_wait([self = shared_from_this(), timer, then = std::move(then)](beast::error_code error) {
        if (!error && !self->_stopped)
            then();
    });
}

void SoakUser::Note(Clock::time_point since) {
    if (!Behaves(_kind))
        return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    std::lock_guard lock(_shared.Lock);
    _shared.Latencies.push_back(ms);
    _shared.Minutes.push_back(static_cast<int>(std::chrono::duration<double>(Clock::now() - _shared.Began).count() / 60));
}

// HTTP.

void SoakUser::Call(http::verb verb, std::string target, std::string form, Done done) {
    _calls.push_back({verb, std::move(target), std::move(form), std::move(done)});
    if (!_calling)
        NextCall();
}

void SoakUser::NextCall() {
    if (_stopped || _calls.empty()) {
        _calling = false;
        return;
    }
    _calling = true;
    _callStart = Clock::now();
    // The back end closes a connection idle for 10 s of its time; one idle for half of that is not used again.
    const double idle = std::chrono::duration<double>(Clock::now() - _lastUse).count();
    if (_http.socket().is_open() && idle < 5 / _shared.Speed)
        return SendCall(false);
    beast::error_code ignored;
    _http.socket().close(ignored);
    _http.async_connect(_shared.Server, [self = shared_from_this()](beast::error_code error) {
        if (error)
            return self->Answered(error, true);
        self->SendCall(true);
    });
}

void SoakUser::SendCall(bool fresh) {
    const Pending& call = _calls.front();
    _request = std::make_shared<http::request<http::string_body>>(call.Verb, call.Target, 11);
    _request->set(http::field::host, "127.0.0.1");
    _request->set(http::field::authorization, _bearer);
    if (call.Verb == http::verb::post) {
        _request->set(http::field::content_type, "application/x-www-form-urlencoded");
        _request->body() = call.Form;
    }
    _request->keep_alive(true);
    _request->prepare_payload();
    _response = std::make_shared<http::response<http::string_body>>();
    http::async_write(_http, *_request, [self = shared_from_this(), fresh](beast::error_code error, std::size_t) {
        if (error)
            return self->Answered(error, fresh);
        http::async_read(self->_http, self->_httpBuffer, *self->_response,
                         [self, fresh](beast::error_code error, std::size_t) { self->Answered(error, fresh); });
    });
}

void SoakUser::Answered(beast::error_code error, bool fresh) {
    if (_stopped)
        return;
    beast::error_code ignored;
    if (error) {
        _http.socket().close(ignored);
        // A kept connection the back end had just closed: once more on a new one.
        if (!fresh && !_calls.front().Retried) {
            _calls.front().Retried = true;
            return NextCall();
        }
        Pending call = std::move(_calls.front());
        _calls.pop_front();
        if (Behaves(_kind))
            _shared.Fault("user " + _userId + ": " + call.Target + " failed: " + error.message());
        call.Then(-1, Json());
        return NextCall();
    }
    Note(_callStart);
    _lastUse = Clock::now();
    Pending call = std::move(_calls.front());
    _calls.pop_front();
    if (!_response->keep_alive())
        _http.socket().close(ignored);
    call.Then(_response->result_int(), platform::ParseJson(_response->body()).value_or(Json()));
    NextCall();
}

// The socket.

void SoakUser::OpenSocket(std::function<void()> opened) {
    // A socket before is closed and kept a while, for the operations still under way on it.
    if (_ws) {
        beast::error_code ignored;
        beast::get_lowest_layer(*_ws).socket().close(ignored);
        _retired.push_back(std::move(_ws));
        if (_retired.size() > 4)
            _retired.pop_front();
    }
    _ws = std::make_unique<websocket::stream<beast::tcp_stream>>(_strand);
    _open = false;
    _writing = false;
    _outbox.clear();
    _replies.clear();
    _wsBuffer.consume(_wsBuffer.size());
    beast::get_lowest_layer(*_ws).async_connect(
        _shared.Server, [self = shared_from_this(), opened = std::move(opened)](beast::error_code error) mutable {
            if (error || self->_stopped)
                return;
            const std::string target =
                "/socket/websocket?vsn=1.0.0&user_id=" + self->_userId + "&access_token=" + self->_token;
            self->_ws->async_handshake("127.0.0.1", target, [self, opened = std::move(opened)](beast::error_code error) {
                if (error || self->_stopped) {
                    if (error && Behaves(self->_kind))
                        self->_shared.Fault("user " + self->_userId + ": the socket was refused: " + error.message());
                    return;
                }
                self->_open = true;
                if (self->_kind != Kind::Deaf)
                    self->Read();
                self->Heartbeat();
                opened();
                self->Flush();
            });
        });
}

void SoakUser::Read() {
    _ws->async_read(_wsBuffer, [self = shared_from_this(), ws = _ws.get()](beast::error_code error, std::size_t) {
        if (self->_stopped || ws != self->_ws.get())
            return;
        if (error) {
            self->_open = false;
            if (Behaves(self->_kind) && !self->_shared.Stopping)
                self->_shared.Fault("user " + self->_userId + ": the back end closed the socket: " + error.message());
            return;
        }
        std::string text = beast::buffers_to_string(self->_wsBuffer.data());
        self->_wsBuffer.consume(self->_wsBuffer.size());
        if (self->_kind == Kind::Slow) // A frame now and then.
            return self->After(0.5, [self, text = std::move(text)] {
                self->OnFrame(text);
                self->Read();
            });
        self->OnFrame(text);
        self->Read();
    });
}

void SoakUser::Write(std::string text) {
    _outbox.push_back(std::move(text));
    Flush();
}

void SoakUser::Flush() {
    if (_writing || !_open || _outbox.empty() || _stopped)
        return;
    _writing = true;
    _ws->text(true);
    _ws->async_write(asio::buffer(_outbox.front()),
                     [self = shared_from_this(), ws = _ws.get()](beast::error_code error, std::size_t) {
                         if (ws != self->_ws.get())
                             return;
                         self->_writing = false;
                         if (error) {
                             self->_open = false;
                             return;
                         }
                         self->_outbox.pop_front();
                         self->Flush();
                     });
}

void SoakUser::Heartbeat() {
    _heartbeat.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(HeartbeatEvery / _shared.Speed)));
    _heartbeat.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || self->_stopped || !self->_open)
            return;
        self->Push("phoenix", "heartbeat", Json::object());
        self->Heartbeat();
    });
}

void SoakUser::Push(const std::string& topic, const std::string& event, Json payload, Replied replied) {
    const std::string ref = std::to_string(++_ref);
    _replies[ref] = {Clock::now(), std::move(replied)};
    Write(server::Channels::Frame(topic, event, payload, Json(ref)));
}

void SoakUser::OnFrame(const std::string& text) {
    const JsonNode frame = JsonNode::Parse(text);
    const std::string event = frame.Text("event");
    const std::string topic = frame.Text("topic");
    const JsonNode payload = frame["payload"];
    if (event == "phx_reply") {
        const auto reply = _replies.find(frame.Text("ref"));
        if (reply == _replies.end())
            return;
        auto [since, replied] = std::move(reply->second);
        _replies.erase(reply);
        Note(since);
        if (replied)
            replied(Json(payload.Value()));
        return;
    }
    const JsonNode command = payload["command"];
    if (!_roomId.empty() && topic == "auto_room:" + _roomId && command.Text("type") == "game_start") {
        _roomId.clear();
        InGame(command.Text("created_game_id"));
    } else if (!_gameId.empty() && topic == "gameplay:" + _gameId && payload.Text("type") == "command") {
        OnCommand(GameCommand(command));
    }
}

// The behaviours.

void SoakUser::Browse(int calls, std::function<void()> then) {
    if (calls <= 0)
        return then();
    static const char* const Targets[] = {"/api/users/rating",       "/api/users/chips",   "/api/top",
                                          "/api/users/current_games", "/api/relationships/list",
                                          "/api/users/statistics",   "/api/users/hall?league=3&division=1"};
    const char* target = Targets[std::uniform_int_distribution<std::size_t>(0, std::size(Targets) - 1)(_random)];
    Call(http::verb::get, target, {},
         [self = shared_from_this(), calls, then = std::move(then), target](int status, const Json&) mutable {
             if (status != 200 && Behaves(self->_kind))
                 self->_shared.Fault("user " + self->_userId + ": " + target + " answered " + std::to_string(status));
             self->After(self->Think(0.1, 0.6), [self, calls, then = std::move(then)]() mutable {
                 self->Browse(calls - 1, std::move(then));
             });
         });
}

void SoakUser::PlayRating() {
    Call(http::verb::post, "/api/rating_game/join", Form({{"gametype", "0"}}),
         [self = shared_from_this()](int status, const Json& body) {
             if (status == 403) { // Short of chips: a refill, when one is due, then a while elsewhere.
                 self->Call(http::verb::post, "/api/users/recharge_chips", {}, [self](int status, const Json& body) {
                     if (status == 200 && body.value("diff", 0) > 0) {
                         std::lock_guard lock(self->_shared.Lock);
                         self->_shared.Refilled[self->_userId] += body.value("diff", 0);
                     }
                     self->After(self->Think(1, 3), [self] { self->Browse(2, [self] { self->PlayRating(); }); });
                 });
                 return;
             }
             if (status != 200) {
                 if (Behaves(self->_kind))
                     self->_shared.Fault("user " + self->_userId + ": the rating join answered " +
                                         std::to_string(status) + " " + body.dump());
                 return self->After(1, [self] { self->PlayRating(); });
             }
             const std::string id = body.value("id", "");
             if (body.value("server", "") == "gameplay")
                 return self->InGame(id);
             self->InRoom(id);
         });
}

void SoakUser::InRoom(const std::string& roomId) {
    _roomId = roomId;
    Push("auto_room:" + roomId, "phx_join", {{"message", "hello"}});
    if (_kind == Kind::Spender)
        Spend([] {});
    if (_kind == Kind::Deaf) // It cannot hear the game start: it asks for its game over HTTP.
        After(Think(2, 4), [self = shared_from_this()] {
            self->Call(http::verb::get, "/api/users/current_games", {}, [self](int, const Json& body) {
                const std::string game = body.is_object() ? body.value("rating_game_id", "") : "";
                if (!game.empty()) {
                    self->Push("gameplay:" + game, "phx_join", {{"message", "hello"}});
                    self->AskUnread("gameplay:" + game);
                }
                // Another try with another socket once this one has surely been let go.
                self->After(self->Think(20, 30), [self] {
                    self->OpenSocket([self] { self->PlayRating(); });
                });
            });
        });
}

// The whole state, asked for again and again and never read, until the back end lets the socket go.
void SoakUser::AskUnread(const std::string& topic) {
    if (!_open)
        return;
    for (int i = 0; i < 10; ++i)
        Push(topic, "gameplay:update_game", {{"message", "hello"}});
    After(0.1, [self = shared_from_this(), topic] { self->AskUnread(topic); });
}

void SoakUser::InGame(const std::string& gameId) {
    if (gameId.empty() || gameId == _gameId)
        return;
    _gameId = gameId;
    _answered.clear();
    _playing = true;
    const std::string topic = "gameplay:" + gameId;
    Push(topic, "phx_join", {{"message", "hello"}});
    Push(topic, "gameplay:update_game", {{"message", "hello"}}, [self = shared_from_this(), gameId](const Json& payload) {
        if (self->_gameId != gameId)
            return;
        const JsonNode reply(payload);
        if (reply["response"].Text("type") == "command")
            self->OnCommand(GameCommand(reply["response"]["command"]));
    });
}

void SoakUser::OnCommand(const GameCommand& command) {
    if (!_playing)
        return;
    const std::string topic = "gameplay:" + _gameId;
    if (command.CommandType == "game_done")
        return GameOver();
    if (command.CommandType == "readycards")
        Push(topic, "gameplay:deal", {{"message", "hello"}});
    if (!gamesoak::AsksForMove(command))
        return;
    // A turn is told more than once (a push, a reply of another type): it is answered once, by its whole state.
    GameCommand state = command.DeepCopy();
    state.CommandType.clear();
    const std::string key = state.ToJSONText();
    if (key == _answered)
        return;
    _answered = key;
    std::string fault;
    if (auto move = gamesoak::MoveFor(command, _strategy, fault))
        Push(topic, move->Event, std::move(move->Payload),
             [self = shared_from_this(), note = move->Note, type = command.CommandType](const Json& reply) {
                 // A legal move of a client that keeps up is taken; one of a slow reader may come too late.
                 const bool refused = reply.value("status", "") != "ok" ||
                                      reply.value("response", Json::object()).value("type", "") == "command";
                 // Refused, because a bot plays for the seat since it was late: it takes the seat back.
                 if (refused && !self->_gameId.empty())
                     self->Push("gameplay:" + self->_gameId, "gameplay:recover_control", {{"message", "hello"}});
                 if (Behaves(self->_kind) && refused) {
                     std::lock_guard lock(self->_shared.Lock);
                     if (++self->_shared.Refused <= 3)
                     {
                         const Json refusal = reply.value("response", Json::object()).value("command", Json::object());
                         self->_shared.Faults.push_back(
                             "user " + self->_userId + ": \"" + note + "\" of a " + type + " was refused; now " +
                             refusal.value("gamestate", "?") + " waiting for " + refusal.value("wait_for", "?") +
                             " in deal " + refusal.value("gamephase", "?") + ", bids " +
                             refusal.value("bids", Json()).dump() + " of " + refusal.value("bids_available", Json()).dump());
                     }
                 }
             });
    else if (!fault.empty())
        _shared.Fault("user " + _userId + " in game " + _gameId + ": " + fault);
}

void SoakUser::GameOver() {
    _playing = false;
    Push("gameplay:" + _gameId, "gameplay:update_game_done", {{"message", "hello"}},
         [self = shared_from_this()](const Json&) {
             self->Push("gameplay:" + self->_gameId, "gameplay:leave", {{"message", "bye"}});
             self->_gameId.clear();
             self->After(self->Think(0.5, 2), [self] { self->Browse(2, [self] { self->PlayRating(); }); });
         });
}

void SoakUser::HostRoom() {
    const std::string passcode = std::to_string(std::uniform_int_distribution<int>(1000, 9999)(_random));
    Call(http::verb::post, "/api/custom_game/create",
         Form({{"roomname", "Soak"}, {"chips_bet", "50"}, {"rules", "{}"}, {"passcode", passcode}, {"skin_deck", ""},
               {"skin_table", ""}, {"skin_card_back", ""}}),
         [self = shared_from_this(), passcode](int status, const Json& body) {
             if (status != 200)
                 return self->After(5, [self] { self->HostRoom(); });
             const std::string topic = "custom_room:" + body.value("id", "");
             self->Push(topic, "phx_join", {{"passcode", passcode}});
             self->After(self->Think(5, 15), [self, topic] {
                 self->Push(topic, "custom_room:close_room", {{"message", "bye"}}, [self](const Json&) {
                     self->After(self->Think(1, 3), [self] { self->HostRoom(); });
                 });
             });
         });
}

// Gifts for other users, bought until the chips run out, while the seat waits with its bet held.
void SoakUser::Spend(std::function<void()> then) {
    const std::string receiver =
        _shared.Users[std::uniform_int_distribution<std::size_t>(0, _shared.Users.size() - 1)(_random)];
    const std::string gift = "gift_cup";
    Call(http::verb::post, "/api/purchase/internal_gift",
         Form({{"product", gift}, {"receiver_id", receiver}, {"count", "1"}, {"private", "0"}, {"anon", "0"}}),
         [self = shared_from_this(), gift, receiver, then = std::move(then)](int status, const Json&) mutable {
             if (status == 200) {
                 {
                     std::lock_guard lock(self->_shared.Lock);
                     self->_shared.Spent[self->_userId] += self->_shared.Prices.at(gift);
                 }
                 return self->Spend(std::move(then));
             }
             then();
         });
}

void SoakUser::Guess() {
    // A wrong password now and then: a hash for the workers each time.
    Call(http::verb::post, "/api/users/sign_in_email",
         Form({{"email", _shared.GuessedEmail}, {"password", "guess" + std::to_string(_random() % 100000)}}),
         [](int, const Json&) {});
    Call(http::verb::post, "/api/custom_game/list_all", {}, [self = shared_from_this()](int, const Json& body) {
        std::vector<std::string> locked;
        if (body.is_object() && body.contains("rooms"))
            for (const Json& room : body["rooms"])
                if (room.value("passcode", false))
                    locked.push_back(room.value("id", ""));
        if (locked.empty())
            return self->After(1, [self] { self->Guess(); });
        self->GuessRoom(locked[self->_random() % locked.size()], 30);
    });
}

void SoakUser::GuessRoom(const std::string& roomId, int tries) {
    if (tries <= 0)
        return After(Think(0.5, 1.5), [self = shared_from_this()] { self->Guess(); });
    char code[8];
    std::snprintf(code, sizeof code, "%04d", static_cast<int>(_random() % 10000));
    const std::string topic = "custom_room:" + roomId;
    Push(topic, "phx_join", {{"passcode", std::string(code)}},
         [self = shared_from_this(), roomId, tries, topic](const Json& payload) {
             const Json result = payload.value("response", Json::object()).value("join_result", Json::object());
             if (result.value("success", false)) {
                 {
                     std::lock_guard lock(self->_shared.Lock);
                     ++self->_shared.Guessed;
                 }
                 self->Push(topic, "custom_room:leave", {{"message", "bye"}});
                 return self->After(1, [self] { self->Guess(); });
             }
             if (result.value("reason", "").find("try again") != std::string::npos) {
                 std::lock_guard lock(self->_shared.Lock);
                 ++self->_shared.Waited;
             }
             self->After(0.05, [self, roomId, tries] { self->GuessRoom(roomId, tries - 1); });
         });
}

void SoakUser::SendGarbage() {
    const int what = static_cast<int>(_random() % 4);
    const auto again = [self = shared_from_this()] {
        self->After(self->Think(0.3, 1.5), [self] { self->SendGarbage(); });
    };
    if (what == 0) { // Frames that are no envelope, of no topic, too large, or no text at all.
        OpenSocket([self = shared_from_this(), again] {
            for (int i = 0; i < 20; ++i) {
                std::string noise(static_cast<std::size_t>(self->_random() % 300), '\0');
                for (char& c : noise)
                    c = static_cast<char>(' ' + self->_random() % 90);
                self->Write(noise);
                self->Push("room:" + noise.substr(0, 5), "phx_join", Json::object());
                self->Push("gameplay:g" + std::to_string(self->_random() % 50), "gameplay:play", {{"card_id", noise}});
                self->Push("lobby", "phx_join", noise);
            }
            self->Write(std::string(3 << 20, '['));
            self->Write("\xff\xfe not UTF-8");
            again();
        });
        return;
    }
    // Bytes that are no HTTP, a header too large, a body too large.
    static const std::string Noise[] = {
        "GARBAGE / HTTP/9.9\r\n\r\n\x01\x02\x03",
        "GET /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + std::string(20000, 'x') + "\r\n\r\n",
        "POST /api/users/username HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3000000\r\n\r\n" +
            std::string(3000000, 'x'),
    };
    auto socket = std::make_shared<asio::ip::tcp::socket>(_strand);
    socket->async_connect(_shared.Server, [socket, what, again](beast::error_code error) {
        if (error)
            return again();
        asio::async_write(*socket, asio::buffer(Noise[what - 1]), [socket, again](beast::error_code, std::size_t) {
            beast::error_code ignored;
            socket->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            again();
        });
    });
}

// A request sent a byte at a time, which the back end cuts off.
void SoakUser::SlowRequest() {
    auto socket = std::make_shared<asio::ip::tcp::socket>(_strand);
    socket->async_connect(_shared.Server, [self = shared_from_this(), socket](beast::error_code error) {
        if (!error)
            self->Drip(socket, 0);
    });
}

void SoakUser::Drip(const std::shared_ptr<asio::ip::tcp::socket>& socket, std::size_t at) {
    static const std::string Request = "GET /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    if (at >= Request.size()) {
        beast::error_code ignored;
        socket->close(ignored);
        return After(1, [self = shared_from_this()] { self->SlowRequest(); });
    }
    asio::async_write(*socket, asio::buffer(Request.data() + at, 1),
                      [self = shared_from_this(), socket, at](beast::error_code error, std::size_t) {
                          if (error) // Cut off, as it should be.
                              return self->After(1, [self] { self->SlowRequest(); });
                          self->After(0.3, [self, socket, at] { self->Drip(socket, at + 1); });
                      });
}

} // namespace qv::serversoak
