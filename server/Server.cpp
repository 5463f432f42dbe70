/*
 * Serves HTTP and channel sockets on the loopback ports, all on the thread that calls `Poll` or
 * `RunFor`: each runs the io context and then `Impl::Tick`, which applies time limits, sends
 * delayed output and removes what has ended. An accepted connection starts as an `HttpConnection`;
 * it answers a probe or serves requests in turn, until an upgrade moves its TCP socket into a
 * `SocketConnection`. The long part of a call runs on a worker and its result is posted back to
 * the io context, so connections and sockets need no lock. `Start` wires the store, tokens, API,
 * games and bank together before any port is opened. Scripted mode also records requests and
 * frames.
 */
#include "server/Server.h"
#include "server/FriendsApi.h"
#include "server/SocialApi.h"
#include "server/ValuableGiftsApi.h"

#include "server/Api.h"
#include "server/Bank.h"
#include "server/Channels.h"
#include "server/Games.h"
#include "server/Crypto.h"
#include "server/Store.h"
#include "server/Workers.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <map>
#include <variant>

namespace qv::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using platform::Json;
using Request = http::request<http::string_body>;

namespace {

constexpr double RequestLimit = 10; // Seconds from the first byte of a request, or the end of the last, to its end.
constexpr std::uint32_t HeaderLimit = 16 * 1024;
// Also the largest message a channel socket accepts, set in `SocketConnection::Accept`.
constexpr std::uint64_t BodyLimit = 2 * 1024 * 1024;
constexpr std::string_view ProbeRequest = "PING\n";
constexpr std::string_view ProbeAnswer = "PONG\n";
constexpr double SocketSilence = 60;          // Seconds without a frame from the client, pings included.
constexpr int WorkerThreads = 2;
constexpr int IdBlock = 100; // Ids of a sequence taken from the store at once.

// The path without its query, one leading slash of two dropped.
std::pair<std::string, std::string> SplitTarget(std::string_view target) {
    // "//a/b?x=1" gives "/a/b" and "x=1". Without a '?' the position is npos, so `substr` takes
    // the whole target as the path. Scripted answers and the API both see the path in this form.
    const std::size_t question = target.find('?');
    std::string path(target.substr(0, question));
    if (path.starts_with("//"))
        path.erase(0, 1);
    return {path, question == std::string_view::npos ? "" : std::string(target.substr(question + 1))};
}

// The back end's date form, UTC.
std::string UtcText(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // Rounding down to the day leaves a time of day that is not negative, for times before 1970
    // too. 90061 is one day and 3661 seconds, so it gives "1970-01-02T01:01:01". The text carries
    // no zone mark.
    const sys_seconds time{seconds{unixSeconds}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// A header sent twice stays two entries; nothing is merged.
Headers HeadersOf(const Request& request) {
    Headers headers;
    for (const auto& field : request)
        headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    return headers;
}

// Declared ahead because `Impl` holds pointers to both classes, while their bodies use the members
// of `Impl`.
class HttpConnection;
class SocketConnection;

} // namespace

struct Server::Impl {
    ServerOptions Options;
    // Declared before the acceptors, connections and sockets, so it is destroyed after them: they
    // must not outlive the context they are bound to. The hint of 1 says that a single thread runs
    // it.
    asio::io_context Io{1};
    Store Data;
    Tokens Keys;
    std::unique_ptr<Api> Calls;
    // Held by pointer because a pending accept keeps a reference to its acceptor, which must not
    // move when the vector grows.
    std::vector<std::unique_ptr<tcp::acceptor>> Acceptors;
    std::vector<int> Ports;
    std::vector<std::shared_ptr<HttpConnection>> Connections;
    std::vector<std::shared_ptr<SocketConnection>> Sockets;
    int SocketsMade = 0;
    std::map<std::string, int> Dropped; // Connections closed for a limit, by the limit.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> Ids; // Of each sequence: the next and the end.
    std::unique_ptr<Workers> Pool;
    // Shared because every job posted to the pool keeps its own copy, which may outlast the one
    // here.
    std::shared_ptr<Gate> Back; // The workers' way back to this thread, closed when the server ends.
    // Weak, so a connection that closes while its call runs can be removed at once; the returning
    // result then finds nobody to answer. Tickets are never reused, so a late result cannot reach
    // another connection.
    std::map<std::uint64_t, std::weak_ptr<HttpConnection>> Working; // The connections whose call a worker runs.
    std::uint64_t Tickets = 0;

    std::vector<RecordedRequest> Requests;
    std::vector<RecordedFrame> Frames;
    std::map<std::string, ScriptedAnswer> Answers;
    std::map<std::pair<std::string, std::string>, Json> EventAnswers;
    // 0, which is also what a lookup of a new port gives, means that upgrades are not refused.
    std::map<int, int> RefusedUpgrades; // By port.
    std::map<int, double> FrameDelay;
    Probe ProbeMode = Probe::Answer;

    bool Scripted() const { return Options.Mode == ServerOptions::Mode::Scripted; }
    // Used for limits and delays, which only compare two readings. Dates and tokens take
    // `Options.UnixTime` instead.
    double Now() const { return Options.Seconds(); }
    // A connection closed for a limit: the log says why, and how many so far.
    void Limited(const std::string& what, const std::string& why) {
        // The count is kept by reason alone, so HTTP paths share it: "HTTP GET /a closed: the
        // answer was not read in time (2 so far)" may be the first for that path.
        Options.Log(what + " closed: " + why + " (" + std::to_string(++Dropped[why]) + " so far)");
    }
    std::int64_t NextId(const std::string& sequence) {
        // A new sequence starts as 0 and 0, so the first call reserves a block as well. If the
        // store gives 101, the ids 101 to 200 are handed out from memory and the next call
        // reserves again. What is left of a block when the server ends is not used, so ids may
        // have gaps but do not repeat.
        auto& [next, end] = Ids[sequence];
        if (next == end) {
            next = Data.Reserve(sequence, IdBlock);
            end = next + IdBlock;
        }
        return next++;
    }
    void Accept(tcp::acceptor& acceptor);
    void Tick();

    void Record(const std::string& method, const std::string& target, const std::string& path, Headers headers,
                std::string body) {
        // Outside scripted mode nothing is kept, since these lists grow until `ForgetRecorded`.
        if (Scripted())
            Requests.push_back({method, target, path, std::move(headers), std::move(body)});
    }
    void Record(int socket, bool incoming, const std::string& text) {
        if (Scripted())
            Frames.push_back({socket, incoming, text});
    }

    std::unique_ptr<Bank> Money;
    std::unique_ptr<Games> Play;

    void Notify(const std::string& userId, const std::string& event, const Json& payload);

    bool MayJoinChat(const std::string& topic, const std::string& userId);
    void PostChat(const std::string& topic, const std::string& userId, const std::string& text);
    void Befriend(const std::string& userId);
    // Whether a socket of the user is up or being opened.
    bool IsOnline(const std::string& userId) const;
};

namespace {

// One open channel socket.
class SocketConnection : public std::enable_shared_from_this<SocketConnection> {
public:
    // The callbacks given to `_channels` capture this object or the server by address, so the
    // object must stay where it was made; it is held by a shared pointer and never moved.
    SocketConnection(Server::Impl& server, tcp::socket socket, int id, int port, std::string userId)
        : _server(server), _ws(std::move(socket)), _id(id), _port(port), _userId(std::move(userId)),
          _channels(
              [&server](const auto& topic, const auto& event) {
                  // Looked up for each event, so an answer set while the socket is open counts
                  // from the next frame on.
                  const auto found = server.EventAnswers.find({topic, event});
                  return found == server.EventAnswers.end() ? std::nullopt : std::optional<Json>(found->second);
              },
              {.MayJoin = [this](const std::string& topic) { return _server.MayJoinChat(topic, _userId); },
               .Post = [this](const std::string& topic,
                              const std::string& text) { _server.PostChat(topic, _userId, text); }},
              [this](const std::string& topic, const std::string& event, const Json& payload) -> std::optional<Json> {
                  // No value means that the games do not handle this topic.
                  if (!_server.Play || !Games::IsGameTopic(topic))
                      return std::nullopt;
                  return _server.Play->Receive(_userId, topic, event, payload);
              }),
          _lastHeard(server.Now()) {}

    void Accept(Request request) {
        _request = std::move(request);
        websocket::stream_base::timeout timeout{};
        // The stream's own timers are off because `Tick` applies the limits by the server's clock,
        // which the options may replace.
        timeout.handshake_timeout = websocket::stream_base::none();
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        _ws.set_option(timeout);
        _ws.read_message_max(BodyLimit);
        // The handler holds a shared pointer, as do those of reads and writes, so the object lives
        // until its last pending operation has completed, even after `Tick` removed it from
        // `Sockets`.
        _ws.async_accept(_request, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return self->End();
            self->_open = true;
            self->_lastHeard = self->_server.Now();
            // Pings and pongs do not complete a read, so they are noticed here. The callback takes
            // a plain pointer: it is stored in this object's own stream, and a shared one would
            // keep the object alive for ever.
            self->_ws.control_callback(
                [self = self.get()](websocket::frame_type, beast::string_view) { self->Heard(); });
            self->Read();
            self->Flush();
        });
    }

    bool Ended() const { return _ended; }
    bool IsOpen() const { return _open; }
    int Port() const { return _port; }
    const std::string& UserId() const { return _userId; }
    bool Joined(const std::string& topic) const { return _channels.Joined(topic); }

    // Held back for the delay that the script set, if any.
    void Send(const std::string& text) {
        // Frames sent before the handshake is done, or after a close was asked for, are discarded,
        // not queued.
        if (!_open || _closeCode)
            return;
        // With a delay of 0.5 a frame sent at 10.0 is due at 10.5 and goes out on the first `Tick`
        // from then on.
        if (const double delay = _server.FrameDelay[_port]; delay > 0)
            _held.emplace_back(_server.Now() + delay, text);
        else
            Write(text);
    }

    void Tick(double now) {
        // Only the front is checked, so held frames leave in the order they were sent. If a write
        // drops the socket, the remaining due frames are still popped, but `Write` discards them.
        while (!_held.empty() && _held.front().first <= now) {
            Write(_held.front().second);
            _held.pop_front();
        }
        // Every message and control frame moves `_lastHeard`, so a client that only pings stays
        // connected.
        if (_open && now - _lastHeard > SocketSilence) {
            _server.Options.Log("WS /socket/websocket closed after 60 s of silence");
            Drop();
        } else if (_open && _writing && now - _writingSince > _server.Options.Limit.Frame) {
            _server.Limited("WS /socket/websocket", "a frame was not read in time");
            Drop();
        }
    }

    void Close(std::uint16_t code) {
        if (!_open)
            return;
        // From here on `Send` and `Write` refuse new frames. Those already in the outbox still go
        // out before the close frame; those held for a delay do not.
        _closeCode = code;
        Flush();
    }

    void Drop() {
        // The TCP connection is cut without a close frame. Errors are ignored because the client
        // may have cut it first. Pending handlers still run later with an error, which does no
        // more than call `End` again.
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).socket().close(ignored);
        End();
    }

    // The pending read goes too, since it is what answers pings; the connection stays up, unread.
    void Stall() {
        // The flag makes the cancelled read's handler return early; without it the error would end
        // the socket. As nothing is heard any more, the silence limit in `Tick` still closes the
        // socket in the end.
        _stalled = true;
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().cancel(ignored);
    }
    // Only the outgoing side goes quiet: frames are discarded in `Write`, while reading goes on
    // and pings are still answered.
    void Mute() { _muted = true; }

    void Fail(const std::string& topic) {
        if (const auto frame = _channels.Fail(topic))
            Send(*frame);
    }

private:
    void End() {
        // Only marks the socket. It stays in `Sockets` until `Tick` removes it, because callers
        // may be looping over that list when a send ends a socket, and because `Tick` still needs
        // its user.
        _open = false;
        _ended = true;
    }

    void Heard() { _lastHeard = _server.Now(); }

    void Write(const std::string& text) {
        if (!_open || _closeCode || _stalled || _muted)
            return;
        // Recorded when it is queued, not when the client has it. Discarded frames do not get this
        // far, and a delayed one is recorded once its delay is over.
        _server.Record(_id, false, text);
        // A client that does not read is let go rather than kept in memory.
        if (_unsent + text.size() > _server.Options.Limit.Unsent) {
            _server.Limited("WS /socket/websocket", "too many frames were not read");
            return Drop();
        }
        // Counts the frame being written too; it is taken off only when its write completes. With
        // a limit of 1000 and 900 bytes waiting, a frame of 100 still fits and one of 101 drops
        // the socket.
        _unsent += text.size();
        _outbox.push_back(text);
        Flush();
    }

    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // Checked before the error, because `Stall` cancels this read and the socket must then
            // stay up.
            if (self->_stalled)
                return;
            if (error)
                return self->End();
            const std::string text = beast::buffers_to_string(self->_buffer.data());
            // The next read appends to the buffer, so what is left in it would become the start of
            // the next message.
            self->_buffer.consume(self->_buffer.size());
            self->Heard();
            self->_server.Record(self->_id, true, text);
            // Replies go through `Send`, so a scripted delay holds them back as well.
            for (const std::string& reply : self->_channels.Receive(text))
                self->Send(reply);
            // A reply may have dropped the socket through the unsent limit; reading then ends
            // here.
            if (self->_open)
                self->Read();
        });
    }

    void Flush() {
        // The stream allows one write at a time. A frame queued during a write waits, and that
        // write's handler calls `Flush` again for the next one.
        if (_writing || !_open)
            return;
        if (!_outbox.empty()) {
            _writing = true;
            _writingSince = _server.Now();
            _ws.text(true);
            // The buffer refers to the front string without copying it, so the string must stay in
            // place until the handler pops it. Adding to the end of a deque does not move the
            // elements already there.
            _ws.async_write(asio::buffer(_outbox.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                self->_writing = false;
                                // Must come before the pop, which destroys the string whose size
                                // is needed.
                                self->_unsent -= self->_outbox.front().size();
                                self->_outbox.pop_front();
                                if (self->_stalled)
                                    return;
                                if (error)
                                    return self->End();
                                self->Flush();
                            });
        } else if (_closeCode) {
            _writing = true;
            // Reached only with an empty outbox, so queued frames go first. `_writing` stays set
            // afterwards, so the closing handshake is started once.
            _ws.async_close(websocket::close_reason(*_closeCode),
                            [self = shared_from_this()](beast::error_code) { self->End(); });
        }
    }

    Server::Impl& _server;
    websocket::stream<beast::tcp_stream> _ws;
    int _id;
    int _port;
    std::string _userId;
    Channels _channels;
    double _lastHeard;
    // Kept here because the handshake goes on after `Accept` has returned.
    Request _request;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
    // The time each frame is due, and its text.
    std::deque<std::pair<double, std::string>> _held;
    std::optional<std::uint16_t> _closeCode;
    std::size_t _unsent = 0; // Bytes of the frames in `_outbox`.
    double _writingSince = 0;
    bool _writing = false;
    // False both during the handshake and after the end; `_ended` tells the two apart. A socket in
    // its handshake therefore counts for `IsOnline` but not for `OpenSockets`.
    bool _open = false;
    bool _ended = false;
    bool _stalled = false;
    bool _muted = false;
};

// One TCP connection: a probe, or HTTP requests one after another, or the request that becomes a socket.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Server::Impl& server, tcp::socket socket, int port)
        : _server(server), _socket(std::move(socket)), _port(port) {}

    void Start() {
        // The limit runs from the accept, so a client that connects and sends nothing is closed
        // too. `ReadRequest` starts it afresh once the first bytes have ruled out a probe.
        Wait();
        ReadOpening();
    }

    bool Closed() const { return _closed; }

    void Tick(double now) {
        if (_closed)
            return;
        if (_pending && now >= _due) {
            // Taken out before the write, so that the next `Tick` does not send it again.
            HttpAnswer answer = std::move(*_pending);
            _pending.reset();
            Write(std::move(answer));
        } else if (_waiting && !_exempt && now - _since > RequestLimit) {
            Close();
        } else if (_writing && !_exempt && now - _writingSince > _server.Options.Limit.Answer) {
            _server.Limited("HTTP " + _method + " " + _path, "the answer was not read in time");
            Close();
        }
    }

    void Close() {
        // May be called more than once: a handler cancelled by the first call closes again, and
        // the errors are ignored. The object is removed by the next `Tick`.
        beast::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        _closed = true;
    }

private:
    void Wait() {
        _since = _server.Now();
        _waiting = true;
    }

    // The view is valid only until the buffer is next changed.
    std::string_view Buffered() const { return {static_cast<const char*>(_buffer.data().data()), _buffer.size()}; }

    // Reads until the first bytes tell a probe from a request.
    void ReadOpening() {
        // "PI" could still become the probe, so more is read; "PO" cannot, and becomes a request
        // at once. An empty buffer counts as a possible probe, which starts the first read. The
        // bytes stay in the buffer, where the request parser finds them. Later requests on the
        // connection are not checked for a probe.
        const std::string_view seen = Buffered();
        if (seen.size() < ProbeRequest.size() && ProbeRequest.starts_with(seen)) {
            _socket.async_read_some(_buffer.prepare(1024),
                                    [self = shared_from_this()](beast::error_code error, std::size_t size) {
                                        if (error)
                                            return self->Close();
                                        self->_buffer.commit(size);
                                        self->ReadOpening();
                                    });
            return;
        }
        if (!seen.starts_with(ProbeRequest))
            return ReadRequest();
        switch (_server.ProbeMode) {
        case Server::Probe::Answer:
            asio::async_write(_socket, asio::buffer(ProbeAnswer),
                              [self = shared_from_this()](beast::error_code, std::size_t) { self->Close(); });
            break;
        case Server::Probe::Close:
            Close();
            break;
        case Server::Probe::Hang:
            // No read is pending after this, so the connection stays in `Connections` until the
            // server ends, even if the client leaves.
            _exempt = true;
            break;
        }
    }

    void ReadRequest() {
        Wait();
        // A parser serves one message, so each request gets a new one and its limits are set
        // again. Bytes read past the end of a request stay in `_buffer` for the next.
        _parser.emplace();
        _parser->header_limit(HeaderLimit);
        _parser->body_limit(BodyLimit);
        http::async_read(_socket, _buffer, *_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRequest(error); });
    }

    void OnRequest(beast::error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            // The rest of the oversized request is still unread and would be taken for the next
            // one, so the connection closes after the answer. No complete request exists, so the
            // log gets "?" for its method and path.
            _keepAlive = false;
            _method = "?";
            _path = "?";
            return Write(
                Api::Error(error == http::error::body_limit ? 413 : 431, "too_large", 0, "the request is too large"));
        }
        // Also the usual end of a kept connection: the client closed it instead of sending another
        // request.
        if (error)
            return Close();
        // The time the server takes for the call does not count against the client's limit.
        _waiting = false;
        Request request = _parser->release();
        _keepAlive = request.keep_alive();
        _method = std::string(request.method_string());
        const std::string target(request.target());
        auto [path, query] = SplitTarget(target);
        _path = path;
        // Recorded before the request is handled, so upgrades and requests with a scripted answer
        // are in the list too.
        _server.Record(_method, target, path, HeadersOf(request), request.body());
        if (websocket::is_upgrade(request))
            return Upgrade(std::move(request), path, query);

        // A scripted answer replaces the real call for that path, whatever the method and query.
        if (const auto found = _server.Answers.find(path); found != _server.Answers.end()) {
            const ScriptedAnswer& scripted = found->second;
            switch (scripted.Do) {
            case ScriptedAnswer::Action::Drop:
                return Close();
            case ScriptedAnswer::Action::Stall:
                _exempt = true;
                return;
            case ScriptedAnswer::Action::Answer:
                if (scripted.Delay > 0) {
                    // With a delay of 2 at time 100 the answer is due at 102, and the first `Tick`
                    // from then on writes it. No further request is read from this connection
                    // until it has been written.
                    _exempt = true;
                    _pending = HttpAnswer{scripted.Status, scripted.Body};
                    _due = _server.Now() + scripted.Delay;
                    return;
                }
                return Write({scripted.Status, scripted.Body});
            }
        }
        HttpCall call{_method, path, query, HeadersOf(request), std::move(request.body())};
        std::variant<HttpAnswer, SlowCall> started;
        try {
            started = _server.Calls->Start(call);
        } catch (const std::exception& failure) {
            return Failed(failure);
        }
        if (auto* answer = std::get_if<HttpAnswer>(&started))
            return Write(std::move(*answer));
        // Shared because the worker's job and the function posted back both need it, and a
        // `std::function` must be copyable.
        auto slow = std::make_shared<SlowCall>(std::move(std::get<SlowCall>(started)));
        // Without a long part the call is finished at once, on this thread.
        if (!slow->Work)
            return Finish(*slow, false);
        // The long part on a worker, the answer back on this thread to the connection, if it is still there.
        const std::uint64_t ticket = ++_server.Tickets;
        _server.Working[ticket] = weak_from_this();
        // The job carries the ticket, not the connection, which only the server's thread may
        // touch. The plain server pointer is used only in the function posted back, so the gate
        // must be closed before the server goes.
        _server.Pool->Post([slow, ticket, back = _server.Back, server = &_server] {
            bool failed = false;
            try {
                slow->Work();
            } catch (const std::exception&) {
                // An exception must not leave the worker's thread; it becomes a flag, and `Finish`
                // answers 500.
                failed = true;
            }
            back->Post([slow, ticket, server, failed] {
                const auto waiting = server->Working.find(ticket);
                if (waiting == server->Working.end())
                    return;
                const auto connection = waiting->second.lock();
                server->Working.erase(waiting);
                if (connection)
                    connection->Finish(*slow, failed);
            });
        });
    }

    void Finish(SlowCall& slow, bool failed) {
        // The connection can close while the worker runs, for example when the server shuts it.
        if (_closed)
            return;
        if (failed)
            return Write(Api::Error(500, "internal", 0, "the call failed"));
        try {
            Write(slow.Finish());
        } catch (const std::exception& failure) {
            Failed(failure);
        }
    }

    void Failed(const std::exception& failure) {
        // What went wrong goes to the log only; the client gets a fixed text.
        _server.Options.Log("the store failed: " + std::string(failure.what()));
        Write(Api::Error(500, "internal", 0, "the store failed"));
    }

    void Upgrade(Request request, const std::string& path, const std::string& query) {
        if (path != "/socket/websocket")
            return Write(Api::Error(404, "not_found", 0, "no such socket"));
        // The lookup adds a 0 for a port not seen before, which counts as no refusal. Unlike the
        // other errors here, a refusal also closes the connection after the answer.
        if (const int refusal = _server.RefusedUpgrades[_port]) {
            _keepAlive = false;
            return Write(Api::Error(refusal, "refused", 0, "the socket is refused"));
        }
        const Api::Values values = Api::QueryValues(query);
        const auto value = [&](std::string_view name) {
            const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
            return found == values.end() ? std::string() : found->second;
        };
        // A client that names no version is accepted; "2.0.0" gets a 400.
        if (const std::string vsn = value("vsn"); !vsn.empty() && vsn != "1.0.0")
            return Write(Api::Error(400, "unsupported_version", 0, "only the object envelope, vsn 1.0.0, is served"));
        const auto user = _server.Calls->UserOf(value("access_token"));
        // The token must belong to the user named in the query: a valid token of user 1 with
        // user_id=2 gets a 401.
        if (!user || user->Id != value("user_id"))
            return Write(Api::Error(401, "unauthorized", 0, "the token is not valid"));

        _server.Options.Log(_method + " " + path + " 101");
        if (!_server.Scripted())
            _server.Befriend(user->Id);
        // The TCP socket is moved out here, so this object must not read, write or close it
        // afterwards.
        auto socket =
            std::make_shared<SocketConnection>(_server, std::move(_socket), ++_server.SocketsMade, _port, user->Id);
        // Listed before the handshake completes, so the user already counts as online.
        _server.Sockets.push_back(socket);
        socket->Accept(std::move(request));
        _closed = true; // The socket has the connection now.
    }

    void Write(HttpAnswer answer) {
        // The handler captures the response because it must outlive the write, which refers to it.
        // 11 stands for HTTP/1.1.
        auto response =
            std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.Status), 11);
        response->set(http::field::server, "quorvane-server");
        response->set(http::field::content_type, answer.ContentType);
        response->body() = std::move(answer.Body);
        response->keep_alive(_keepAlive);
        // Sets the length header from the body, so it has to follow the body.
        response->prepare_payload();
        _server.Options.Log(_method + " " + _path + " " + std::to_string(answer.Status));
        _writing = true;
        _writingSince = _server.Now();
        http::async_write(_socket, *response,
                          [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                              self->_writing = false;
                              if (error || !response->keep_alive())
                                  return self->Close();
                              // The next request is read only after this answer is out, so answers
                              // keep the order of the requests.
                              self->ReadRequest();
                          });
    }

    Server::Impl& _server;
    tcp::socket _socket;
    int _port;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    double _since = 0;
    double _writingSince = 0;
    bool _waiting = false;
    bool _writing = false;
    bool _exempt = false; // Stalled, delayed or hanging as told: no limit.
    bool _closed = false;
    bool _keepAlive = true;
    std::optional<HttpAnswer> _pending;
    double _due = 0;
    std::string _method;
    std::string _path;
};

} // namespace

bool Server::Impl::MayJoinChat(const std::string& topic, const std::string& userId) {
    // The topic must begin with the chat prefix; the rest is the relationship's id. Being one of
    // its two users is not enough: the status must be friends as well.
    const auto friendship = Data.FindRelationship(topic.substr(Channels::ChatPrefix.size()));
    return friendship && friendship->Status == Store::Relationship::Friends &&
           (friendship->UserA == userId || friendship->UserB == userId);
}

void Server::Impl::PostChat(const std::string& topic, const std::string& userId, const std::string& text) {
    const std::string relationship = topic.substr(Channels::ChatPrefix.size());
    // Stored before it is sent, so the frame carries the store's id and text, and a message that
    // could not be stored is not sent.
    const Store::ChatMessage stored =
        Data.AddChatMessage(relationship, userId, text, UtcText(Options.UnixTime()));
    const std::string frame = Channels::Frame(topic, "chat:message",
                                              Json{{"type", "message"},
                                                   {"message",
                                                    {{"id", stored.Id},
                                                     {"relationship_id", relationship},
                                                     {"speaker_id", stored.SpeakerId},
                                                     {"message", stored.Message},
                                                     {"inserted_at", stored.InsertedAt}}}},
                                              Json());
    // The sender's own sockets get the frame too. A send may end a socket but does not remove it
    // from the list, so the loop stays valid.
    for (auto& socket : Sockets)
        if (socket->Joined(topic))
            socket->Send(frame);
}

// In the demo, everyone has the first seeded users as friends, so that the friends screens and a chat can be tried.
void Server::Impl::Befriend(const std::string& userId) {
    Calls->Friends().SeedDemoFriends(userId);
}

void Server::Impl::Accept(tcp::acceptor& acceptor) {
    // One accept is pending for each acceptor, and its handler starts the next. Closing the
    // acceptor aborts it and ends the chain; any other error only loses that one connection.
    acceptor.async_accept([this, &acceptor](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        if (!error) {
            beast::error_code unknown;
            socket.set_option(tcp::no_delay(true), unknown); // Small frames go at once, not after an ACK.
            // The port tells which of the served ports the client came in on; scripted delays,
            // refusals and the per-port controls go by it.
            const int port = socket.local_endpoint(unknown).port();
            auto connection = std::make_shared<HttpConnection>(*this, std::move(socket), port);
            Connections.push_back(connection);
            connection->Start();
        }
        Accept(acceptor);
    });
}

void Server::Impl::Tick() {
    const double now = Now();
    // A failure in the games must not keep the limits and the clean-up below from running.
    try {
        if (Play)
            Play->Tick(now);
    } catch (const std::exception& failure) {
        Options.Log("the games' tick failed: " + std::string(failure.what()));
    }
    for (std::size_t i = 0; i < Connections.size(); ++i)
        Connections[i]->Tick(now);
    for (auto& socket : Sockets)
        socket->Tick(now);
    std::erase_if(Connections, [](const auto& connection) { return connection->Closed(); });
    // The users are noted before their sockets are removed and the games are told afterwards, so
    // that `IsOnline` sees only what is left. A user who closes one of two sockets is not
    // reported.
    std::vector<std::string> gone;
    for (const auto& socket : Sockets)
        if (socket->Ended())
            gone.push_back(socket->UserId());
    std::erase_if(Sockets, [](const auto& socket) { return socket->Ended(); });
    for (const std::string& userId : gone)
        if (Play && !IsOnline(userId))
            Play->SocketGone(userId);
}

bool Server::Impl::IsOnline(const std::string& userId) const {
    return std::ranges::any_of(Sockets,
                               [&](const auto& socket) { return socket->UserId() == userId && !socket->Ended(); });
}

std::unique_ptr<Server> Server::Start(ServerOptions options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (!options.Seconds)
        options.Seconds = [] {
            // A steady clock, so setting the system time does not trip limits or hold back delayed
            // answers.
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    if (!options.UnixTime)
        options.UnixTime = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    if (!options.Log)
        options.Log = [](const std::string& line) { std::cerr << line << '\n'; };
    impl->Options = std::move(options);
    const ServerOptions& set = impl->Options;
    impl->Pool = std::make_unique<Workers>(WorkerThreads);
    // The workers' only way in: posting to the io context may be done from another thread, and the
    // function then runs inside `Poll` or `RunFor`.
    impl->Back = std::make_shared<Gate>([io = &impl->Io](std::function<void()> then) { asio::post(*io, std::move(then)); });

    if (set.DataFolder.empty()) {
        error = "no data folder";
        return nullptr;
    }
    // An empty text means success; otherwise it is already the error for the caller.
    if (error = impl->Data.Open(set.DataFolder); !error.empty())
        return nullptr;
    if (error = impl->Keys.Open(set.DataFolder / "token-secret"); !error.empty())
        return nullptr;
    impl->Calls = std::make_unique<Api>(ApiSettings{.Version = set.Version,
                                                    .LicenseTermsVersion = set.LicenseTermsVersion,
                                                    .MinClientVersion = set.MinClientVersion,
                                                    .DeviceSignInKey = set.DeviceSignInKey,
                                                    .PasswordRounds = set.PasswordRounds},
                                        impl->Data, impl->Keys, set.UnixTime);
    // Moving the unique pointer into the `Server` does not move the object, so the callbacks below
    // may keep this address.
    Server::Impl* server = impl.get();
    impl->Play = std::make_unique<Games>(
        [server](const std::string& userId, const std::string& topic, const std::string& frame) {
            for (auto& socket : server->Sockets)
                if (socket->UserId() == userId && socket->Joined(topic))
                    socket->Send(frame);
        },
        set.Mode == ServerOptions::Mode::Scripted || set.DevelopmentControls, impl->Now());
    impl->Money = std::make_unique<Bank>(impl->Data, impl->Calls->Demo());
    // Done before a port is opened, so no new game can hold a bet yet.
    if (const int returned = impl->Money->ReturnHeldBets())
        impl->Options.Log("returned the " + std::to_string(returned) + " held bets of games that did not end");
    impl->Play->SetBank(impl->Money.get());
    impl->Play->SetIds([server](const std::string& sequence) { return server->NextId(sequence); });
    impl->Play->SetLog(impl->Options.Log);
    impl->Play->SetNotify([server](const std::string& userId, const std::string& event, const Json& payload) {
        server->Notify(userId, event, payload);
    });
    impl->Calls->SetGames(*impl->Play);
    impl->Play->SetPresence([server](const std::string& userId) { return server->IsOnline(userId); });
    impl->Calls->Friends().SetPresence([server](const std::string& userId) { return server->IsOnline(userId); });
    impl->Play->SetPlayed(
        [server](const std::string& userId) { server->Calls->Social().GamePlayed(userId, server->Play.get()); });
    if (set.Mode == ServerOptions::Mode::Demo) {
        impl->Calls->Seed();
        // Only when user 1 has no relationships, so starting again on the same data folder does
        // not add them twice.
        if (impl->Data.CountRelationships("1") == 0 && impl->Data.FindUser("3"))
            for (const char* other : {"2", "3"})
                impl->Data.AddRelationship("1", other);
    }

    for (const int port : set.Ports) {
        auto acceptor = std::make_unique<tcp::acceptor>(impl->Io);
        beast::error_code failure;
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
        acceptor->open(endpoint.protocol(), failure);
        // Has to be set before the bind to have an effect. Each step runs only if those before it
        // succeeded, so `failure` keeps the first error.
        if (!failure)
            acceptor->set_option(asio::socket_base::reuse_address(true), failure);
        if (!failure)
            acceptor->bind(endpoint, failure);
        if (!failure)
            acceptor->listen(asio::socket_base::max_listen_connections, failure);
        // The range is checked as well because the cast above wraps: 70000 would have listened on
        // 4464. The early return destroys the acceptors made so far, which frees their ports.
        if (failure || port < 0 || port > 65535) {
            error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                    (failure ? failure.message() : "no such port");
            return nullptr;
        }
        // Asked from the system because port 0 lets it choose a free one.
        impl->Ports.push_back(acceptor->local_endpoint().port());
        impl->Accept(*acceptor);
        impl->Acceptors.push_back(std::move(acceptor));
    }
    error.clear();
    return std::unique_ptr<Server>(new Server(std::move(impl)));
}

Server::Server(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

Server::~Server() {
    _impl->Back->Close(); // A job still under way answers nobody.
    _impl->Pool.reset();
    for (auto& acceptor : _impl->Acceptors)
        acceptor->close();
    for (auto& connection : _impl->Connections)
        connection->Close();
    for (auto& socket : _impl->Sockets)
        socket->Drop();
    // Nothing runs the context after this, so the handlers cancelled above are not called; they
    // are destroyed with it and release the objects they hold.
    _impl->Io.stop();
}

const std::vector<int>& Server::Ports() const {
    return _impl->Ports;
}

std::string Server::Url(int index) const {
    // The index follows the order of the ports in the options; one out of range, negative ones
    // included, throws.
    return "http://127.0.0.1:" + std::to_string(_impl->Ports.at(static_cast<std::size_t>(index))) + "/";
}

void Server::Poll() {
    // A context that ran out of work counts as stopped and would run nothing until it is
    // restarted.
    if (_impl->Io.stopped())
        _impl->Io.restart();
    _impl->Io.poll();
    _impl->Tick();
    // Handles what `Tick` has just started, such as delayed answers, without waiting for the next
    // call.
    _impl->Io.poll();
}

void Server::RunFor(std::chrono::milliseconds duration) {
    if (_impl->Io.stopped())
        _impl->Io.restart();
    // Waits up to the whole duration and ticks once at its end, so limits and delays are only as
    // exact as the calls are short: with 100 ms a delayed answer may go out about 100 ms late.
    _impl->Io.run_for(duration);
    _impl->Tick();
}

Games& Server::Rating() {
    return *_impl->Play;
}

Store& Server::Data() {
    return _impl->Data;
}

std::vector<RecordedRequest> Server::Requests() const {
    return _impl->Requests;
}

std::vector<RecordedFrame> Server::Frames() const {
    return _impl->Frames;
}

void Server::ForgetRecorded() {
    _impl->Requests.clear();
    _impl->Frames.clear();
}

void Server::Answer(const std::string& path, ScriptedAnswer answer) {
    // Replaces an earlier answer for the path. The path must be as `SplitTarget` leaves it: no
    // query, and one leading slash instead of two.
    _impl->Answers[path] = std::move(answer);
}

void Server::ClearAnswer(const std::string& path) {
    _impl->Answers.erase(path);
}

void Server::AnswerEvent(const std::string& topic, const std::string& event, Json payload) {
    _impl->EventAnswers[{topic, event}] = std::move(payload);
}

template <class Action>
void Server::Each(std::optional<int> port, Action action) {
    for (std::size_t i = 0; i < _impl->Sockets.size(); ++i) // An action may end a socket, never add one.
        if (!port || _impl->Sockets[i]->Port() == *port)
            action(*_impl->Sockets[i]);
}

void Server::Push(const std::string& frame, std::optional<int> port) {
    // The frame goes out as given, whether or not the socket has joined its topic; `Impl::Notify`
    // does check that.
    Each(port, [&](auto& socket) { socket.Send(frame); });
}

void Server::Impl::Notify(const std::string& userId, const std::string& event, const Json& payload) {
    const std::string frame = Channels::Frame("lobby", event, payload, Json());
    // Reaches every socket of the user that has joined the lobby. If there is none, the event is
    // not kept for later.
    for (std::size_t i = 0; i < Sockets.size(); ++i)
        if (Sockets[i]->UserId() == userId && Sockets[i]->Joined("lobby"))
            Sockets[i]->Send(frame);
}

void Server::NotifyUser(const std::string& userId, const std::string& event, const Json& payload) {
    _impl->Notify(userId, event, payload);
}

void Server::PushNotification(const std::string& userId, const std::string& type, Json fields) {
    // Overwrites a "type" already among the fields, so it agrees with the event's name: "gift" is
    // sent as "notification:gift".
    fields["type"] = type;
    _impl->Play->NotifyUser(userId, "notification:" + type, Json{{"notification_data", std::move(fields)}});
}

FriendsApi& Server::Friends() {
    return _impl->Calls->Friends();
}

SocialApi& Server::Social() {
    return _impl->Calls->Social();
}

ValuableGiftsApi& Server::ValuableGifts() {
    return _impl->Calls->ValuableGifts();
}

void Server::FailTopic(const std::string& topic, std::optional<int> port) {
    Each(port, [&](auto& socket) { socket.Fail(topic); });
}

void Server::CloseSockets(std::uint16_t code, std::optional<int> port) {
    Each(port, [&](auto& socket) { socket.Close(code); });
}

void Server::DropSockets(std::optional<int> port) {
    Each(port, [](auto& socket) { socket.Drop(); });
}

void Server::StallSockets(std::optional<int> port) {
    Each(port, [](auto& socket) { socket.Stall(); });
}

void Server::MuteSockets(std::optional<int> port) {
    Each(port, [](auto& socket) { socket.Mute(); });
}

std::string Server::TokenFor(const std::string& userId) const {
    return _impl->Keys.Issue(userId, _impl->Options.UnixTime());
}

bool Server::RevokeToken(const std::string& token) {
    const auto subject = _impl->Keys.Verify(token, _impl->Options.UnixTime());
    if (!subject)
        return false;
    // The mark is stored under a key made from this token, so the user's other tokens get none.
    // Sockets already open are not closed here.
    _impl->Data.SetUserValue(*subject, Api::RevokedKey(token), "1");
    return true;
}

void Server::BanUser(const std::string& userId, bool banned) {
    // Lifting a ban writes "0" and does not remove the value. Open sockets are left alone.
    _impl->Data.SetUserValue(userId, "banned", banned ? "1" : "0");
}

void Server::DelayFrames(double seconds, std::optional<int> port) {
    // Only served ports are set; another port number changes nothing. 0 seconds ends the delay for
    // new frames, while those already held keep their time.
    for (const int each : _impl->Ports)
        if (!port || each == *port)
            _impl->FrameDelay[each] = seconds;
}

void Server::RefuseUpgrades(int status, std::optional<int> port) {
    // A status of 0 lets upgrades through again. Sockets already open are not affected.
    for (const int each : _impl->Ports)
        if (!port || each == *port)
            _impl->RefusedUpgrades[each] = status;
}

void Server::SetProbe(Probe probe) {
    _impl->ProbeMode = probe;
}

int Server::OpenSockets(std::optional<int> port) const {
    return static_cast<int>(std::ranges::count_if(
        _impl->Sockets, [&](const auto& socket) { return socket->IsOpen() && (!port || socket->Port() == *port); }));
}

} // namespace qv::server
